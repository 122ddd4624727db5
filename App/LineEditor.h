#pragma once

#include <signal.h>

#include <functional>
#include <string>
#include <vector>

namespace App {

// The terminal game's line editor (libedit): editing, history of the session, and tab completion
// of the words a callback offers for the line so far. It reads without blocking, so the game runs
// while a line is typed: Wait for input or a frame, Feed what came, Print above the prompt. One at
// a time. While it is open, Ctrl-C (SIGINT) no longer ends the process: it is Interrupted, for the
// game to end as quit ends it.
class LineEditor {
public:
    // Candidates for the word being typed, given the line before it.
    using Completions = std::function<std::vector<std::string>(const std::string& before)>;
    enum class Fed { Nothing, Line, TooLong, End };

    // A line longer than `maxLine` bytes is refused as it is typed.
    LineEditor(Completions completions, std::string prompt, size_t maxLine);
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    // Whether standard input has something within `milliseconds` (the end of input counts).
    bool Wait(int milliseconds);
    // Takes what standard input holds, without waiting, up to the end of a line: Line with `line`
    // set when one was entered (the rest stays for the next call), TooLong when the line being
    // typed passed the bound (it is dropped), End at the end of input.
    Fed Feed(std::string& line);
    // Writes `text` (whole lines) above the prompt and draws the half-typed line again below it.
    void Print(const std::string& text);
    // Whether Ctrl-C was pressed since the editor opened.
    bool Interrupted() const;
    // Ends the editing: the prompt and the half-typed line are cleared, the terminal is as it was
    // and the cursor is at the start of a fresh line. Print writes plain lines after it.
    void Close();

private:
    void Prompt();

    Completions completions_;
    std::string prompt_;
    size_t maxLine_;
    bool closed_ = false;
    struct sigaction previousInterrupt_ {};
};

}  // namespace App
