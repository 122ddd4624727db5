/*
 * Reads the close attribute of a line; an absent one counts as not closeable.
 */
#include "Scripts/Dialog/Line.h"

bool Line::IsCloseable() const { return close && *close == "true"; }
