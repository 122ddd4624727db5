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

    // A copy that shares nothing with this one, down to each line and choice: the game changes
    // its script's lines as it plays (a line's voices), which must not reach the original.
    Script Copy() const;
};
