#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

// How deep a JSON text nests, checked in one pass before anything builds a tree of it: every
// reader of the tree recurses once per level, so a hostile file must be refused first. Text can be
// fed in pieces (a stream as it inflates); once too deep, it stays so.
class JsonDepth {
public:
    static constexpr int kLimit = 256;

    explicit JsonDepth(int limit = kLimit) : limit_(limit) {}

    // False once the text fed so far opens more than `limit` arrays and objects at once.
    bool Feed(std::string_view text);
    bool tooDeep() const { return tooDeep_; }
    // The byte offset of the bracket that went too deep.
    size_t offset() const { return offset_; }

    // The offset of the first bracket beyond the limit, or npos when the text stays within it.
    static size_t FirstTooDeep(std::string_view text, int limit = kLimit);

private:
    int limit_;
    int depth_ = 0;
    bool inString_ = false;
    bool escaped_ = false;
    bool tooDeep_ = false;
    size_t fed_ = 0;
    size_t offset_ = 0;
};

}  // namespace Engine
