#pragma once

#include <memory>
#include <vector>

#include "Scripts/Dialog/Dialog.h"
#include "Scripts/Dialog/OptionDialog.h"
#include "Scripts/Dialog/Shout.h"

// The dialog script of one mission in one language, each list in file order.
class Script {
public:
    std::vector<std::shared_ptr<Dialog>> dialogs;
    std::vector<std::shared_ptr<Shout>> shouts;
    std::vector<std::shared_ptr<OptionDialog>> optionDialogs;
};
