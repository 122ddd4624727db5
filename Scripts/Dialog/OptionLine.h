#pragma once

#include <optional>
#include <string>

// One choice of an option menu.
class OptionLine {
public:
    std::optional<std::string> dialogKey;  // the dialog the choice starts; none does nothing
    std::optional<std::string> value;      // the choice's text
    std::string loop = "false";
};
