#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Dialog/Line.h"

// A one-line remark; repeats cycle through its lines.
class Shout {
public:
    std::vector<std::shared_ptr<Line>> lines;
    std::optional<std::string> key;
};
