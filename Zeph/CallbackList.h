#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Zeph {

// A small list of callbacks run together, each kept under a key of its own.
class CallbackList {
public:
    // Adds `cbk` under `owner` (the caller's name for it) and the running number.
    CallbackList& Add(std::function<void()> cbk, const std::string& owner = "");
    // Runs every callback in the order added.
    CallbackList& Invoke();
    CallbackList& Clear();
    size_t size() const { return list.size(); }

    std::vector<std::pair<std::string, std::function<void()>>> list;
    int i = 0;
};

}  // namespace Zeph
