/*
 * Counts open brackets in a single scan without building anything. The depth and the string state
 * live in the object, so a piece may end inside a string or right after a backslash.
 */
#include "Engine/JsonDepth.h"

#include <string>

namespace Engine {

bool JsonDepth::Feed(std::string_view text) {
    if (tooDeep_) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets inside strings do not nest.
        if (inString_) {
            if (escaped_)
                escaped_ = false;
            else if (c == '\\')
                escaped_ = true;
            else if (c == '"')
                inString_ = false;
            continue;
        }
        if (c == '"') {
            inString_ = true;
        } else if (c == '[' || c == '{') {
            if (++depth_ > limit_) {
                tooDeep_ = true;
                // `fed_` holds the earlier pieces only: after 10 bytes, a fault at index 2 is at
                // 12.
                offset_ = fed_ + i;
                return false;
            }
        } else if ((c == ']' || c == '}') && depth_ > 0) {
            --depth_;
        }
    }
    fed_ += text.size();
    return true;
}

size_t JsonDepth::FirstTooDeep(std::string_view text, int limit) {
    JsonDepth depth(limit);
    return depth.Feed(text) ? std::string::npos : depth.offset();
}

}  // namespace Engine
