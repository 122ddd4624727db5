/*
 * Pairs a route pattern with its handler and decides whether a whole text fits the pattern.
 */
#include "Zeph/ZephAction.h"

namespace Zeph {

// `pattern_` copies the member `route`, already initialised by then, because `r` has been moved
// from.
ZephAction::ZephAction(std::string r, std::function<void(const std::string&, const Args&)> cbk, bool o)
    : route(std::move(r)), callback(std::move(cbk)), once(o), pattern_(route) {}

bool ZephAction::Match(const std::string& pattern, const std::string& text) {
    // Greedy-free wildcard matching with one back-track point, linear in practice.
    size_t p = 0, t = 0, star = std::string::npos, mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string::npos) {
            // The last star swallows one more character and matching resumes after it: for "a*c"
            // on "abcbc" the c at 2 fits, the b at 3 sends it back, and the c at 4 ends the match.
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace Zeph
