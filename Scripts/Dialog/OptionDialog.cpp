/*
 * Copies a menu one level deep: a choice edited through the copy changes in the original too.
 */
#include "Scripts/Dialog/OptionDialog.h"

std::shared_ptr<OptionDialog> OptionDialog::Clone() const { return std::make_shared<OptionDialog>(*this); }
