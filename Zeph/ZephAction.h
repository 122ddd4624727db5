#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Zeph/Value.h"

namespace Zeph {

using Args = std::vector<Value>;

// One entry of the route table: a route whose "*" is a lazy wildcard over any characters ("/"
// included) and whose other characters match literally, the handler of the path and arguments,
// and whether the entry goes with its first message.
class ZephAction {
public:
    ZephAction(std::string route, std::function<void(const std::string&, const Args&)> callback, bool once);

    bool Matches(const std::string& route) const { return Match(pattern_, route); }
    // Whether `text` matches `pattern` as a whole, "*" standing for any run of characters.
    static bool Match(const std::string& pattern, const std::string& text);

    std::string route;
    std::function<void(const std::string&, const Args&)> callback;
    bool once = false;
    uint64_t serial = 0;  // which registration this is, so that a matched entry can be removed itself

private:
    std::string pattern_;
};

}  // namespace Zeph
