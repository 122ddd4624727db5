#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Dialog/Line.h"

// One conversation, line by line.
class Dialog {
public:
    std::vector<std::shared_ptr<Line>> lines;
    std::optional<std::string> key;
    std::optional<std::string> method;  // "Object:Operation", run once before the first line
    std::optional<std::string> inputs;  // whole numbers separated by ","
    std::optional<std::string> onSubmit;
    std::optional<std::string> color;   // the other actors' colour, RRGGBB
    std::optional<std::string> byeKey;  // the dialog the controller's exit starts without a menu

    // A new list holding the same lines, so a caller may drop lines without touching the script.
    std::shared_ptr<Dialog> Clone() const;
    // The sum of the numbers in inputs; a piece that is no whole number counts 0.
    int GetTotalInputs() const;
    bool IsItInput() const { return inputs.has_value(); }
};
