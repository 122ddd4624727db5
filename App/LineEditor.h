#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace App {

// The terminal game's line editor (libedit): editing, history of the session, and tab completion
// of the words a callback offers for the line so far. One at a time.
class LineEditor {
public:
    // Candidates for the word being typed, given the line before it.
    using Completions = std::function<std::vector<std::string>(const std::string& before)>;

    explicit LineEditor(Completions completions);
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    // The next line without its end; none at the end of input.
    std::optional<std::string> Read(const std::string& prompt);

private:
    Completions completions_;
};

}  // namespace App
