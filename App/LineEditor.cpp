#include "App/LineEditor.h"

#include <editline/readline.h>

#include <cstdlib>
#include <cstring>

namespace App {

namespace {

// The editor whose completions the library's callbacks ask for (the library keeps one state).
LineEditor::Completions* current = nullptr;
std::vector<std::string> candidates;

char* NextCandidate(const char* text, int state) {
    static size_t next = 0;
    if (state == 0) next = 0;
    const size_t length = std::strlen(text);
    while (next < candidates.size()) {
        const std::string& c = candidates[next++];
        if (c.compare(0, length, text) == 0) return strdup(c.c_str());
    }
    return nullptr;
}

char** Complete(const char* text, int start, int) {
    rl_attempted_completion_over = 1;  // no file names
    candidates.clear();
    if (current && *current) candidates = (*current)(std::string(rl_line_buffer, static_cast<size_t>(start)));
    return rl_completion_matches(text, NextCandidate);
}

// Names hold slashes; only blanks part words.
char kBreaks[] = " \t";

}  // namespace

LineEditor::LineEditor(Completions completions) : completions_(std::move(completions)) {
    current = &completions_;
    rl_readline_name = "paleharbor";
    rl_completer_word_break_characters = kBreaks;
    rl_attempted_completion_function = Complete;
    using_history();
}

LineEditor::~LineEditor() {
    if (current == &completions_) current = nullptr;
    rl_attempted_completion_function = nullptr;
}

std::optional<std::string> LineEditor::Read(const std::string& prompt) {
    char* line = readline(prompt.c_str());
    if (!line) return std::nullopt;
    std::string text(line);
    std::free(line);
    if (text.find_first_not_of(" \t") != std::string::npos) add_history(text.c_str());
    return text;
}

}  // namespace App
