// The item-on-item recipes of GridManager. None is written yet: every pair is answered by the
// caller's "does.not.work".
#include "Scripts/Model/GridManager.h"

bool GridManager::DoCombination(GridItem*, GridItem*) { return false; }
