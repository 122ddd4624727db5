#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Dialog/OptionLine.h"

// A menu of choices, each starting a dialog.
class OptionDialog {
public:
    std::vector<std::shared_ptr<OptionLine>> optionLines;
    std::optional<std::string> key;
    std::optional<std::string> byeKey;  // the dialog started when the player taps outside the menu
    std::optional<std::string> parent;  // the menu to go back to

    // A new list holding the same choices.
    std::shared_ptr<OptionDialog> Clone() const;
};
