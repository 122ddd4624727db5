#include "App/LineEditor.h"

#include <editline/readline.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace App {

namespace {

// The editor whose completions the library's callbacks ask for (the library keeps one state).
LineEditor::Completions* current = nullptr;
std::vector<std::string> candidates;

// What the library's line handler was given: a finished line, or the end of input (Ctrl-D).
bool lineDone = false, inputEnded = false;
std::string doneLine;
// The line as typed so far and the cursor in it, as last read: what is on screen under the prompt.
std::string typed;
size_t point = 0;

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

void LineHandler(char* line) {
    if (!line) {
        inputEnded = true;
        return;
    }
    doneLine = line;
    lineDone = true;
    std::free(line);
}

// Characters on screen, not bytes: UTF-8 continuation bytes take no column.
size_t Columns(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

int TerminalWidth() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return 80;
}

// Back to the row the prompt starts on and clear from there down, however far the line wrapped.
void Erase(const std::string& prompt) {
    const size_t rows = Columns(prompt + typed.substr(0, point)) / static_cast<size_t>(TerminalWidth());
    if (rows > 0) std::fprintf(stdout, "\033[%zuA", rows);
    std::fputs("\r\033[J", stdout);
}

// Set by SIGINT, which may come at any moment: only an atomic flag is safe to touch there.
volatile sig_atomic_t interrupted = 0;

void OnInterrupt(int) { interrupted = 1; }

// Names hold slashes; only blanks part words.
char kBreaks[] = " \t";

}  // namespace

LineEditor::LineEditor(Completions completions, std::string prompt, size_t maxLine)
    : completions_(std::move(completions)), prompt_(std::move(prompt)), maxLine_(maxLine) {
    current = &completions_;
    rl_readline_name = "paleharbor";
    rl_completer_word_break_characters = kBreaks;
    rl_attempted_completion_function = Complete;
    using_history();
    lineDone = inputEnded = false;
    interrupted = 0;
    // SA_RESTART: a thread of the network client that takes the signal goes on with its call; the
    // wait in poll() ends all the same.
    struct sigaction onInterrupt {};
    onInterrupt.sa_handler = OnInterrupt;
    sigemptyset(&onInterrupt.sa_mask);
    onInterrupt.sa_flags = SA_RESTART;
    sigaction(SIGINT, &onInterrupt, &previousInterrupt_);
    Prompt();
}

LineEditor::~LineEditor() {
    if (!closed_) {
        rl_callback_handler_remove();  // the terminal as it was
        std::fputs("\r\033[K", stdout);  // no prompt left behind
        std::fflush(stdout);
    }
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    if (current == &completions_) current = nullptr;
    rl_attempted_completion_function = nullptr;
}

bool LineEditor::Interrupted() const { return interrupted != 0; }

void LineEditor::Close() {
    if (closed_) return;
    closed_ = true;
    Erase(prompt_);
    rl_callback_handler_remove();
    std::fflush(stdout);
}

void LineEditor::Prompt() {
    typed.clear();
    point = 0;
    // Installing the handler starts a new, empty line and shows the prompt.
    rl_callback_handler_remove();
    rl_callback_handler_install(prompt_.c_str(), LineHandler);
}

bool LineEditor::Wait(int milliseconds) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    return poll(&in, 1, milliseconds) > 0;
}

LineEditor::Fed LineEditor::Feed(std::string& line) {
    while (Wait(0)) {
        // Readable with nothing to read is the end of input (a hang-up or a closed pipe).
        int waiting = 0;
        if (ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0 || waiting <= 0) return Fed::End;
        rl_callback_read_char();
        if (inputEnded) return Fed::End;
        if (lineDone) {
            lineDone = false;
            line = std::move(doneLine);
            if (line.find_first_not_of(" \t") != std::string::npos) add_history(line.c_str());
            Prompt();  // the entered line stays on screen above the new prompt
            if (line.size() > maxLine_) return Fed::TooLong;
            return Fed::Line;
        }
        typed.assign(rl_line_buffer, static_cast<size_t>(rl_end));
        point = static_cast<size_t>(rl_point);
        if (typed.size() > maxLine_) {
            // An endless paste is refused as it comes, without waiting for its end.
            Erase(prompt_);
            Prompt();
            return Fed::TooLong;
        }
    }
    return Fed::Nothing;
}

void LineEditor::Print(const std::string& text) {
    if (!closed_) Erase(prompt_);
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (!text.empty() && text.back() != '\n') std::fputc('\n', stdout);
    std::fflush(stdout);
    if (!closed_) rl_forced_update_display();
}

}  // namespace App
