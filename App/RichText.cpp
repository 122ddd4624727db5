#include "App/RichText.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace App {

namespace {

enum class Tag { None, Bold, Italic, Other };

struct Found {
    Tag tag = Tag::None;
    bool closing = false;
    size_t length = 0;
};

// The markup tag at the start of `s`, if one is there: "<b>", "</I>", "<color=red>", "</size>".
Found TagAt(std::string_view s) {
    if (s.size() < 3 || s[0] != '<') return {};
    const size_t end = s.find('>');
    if (end == std::string_view::npos) return {};
    std::string_view body = s.substr(1, end - 1);
    Found found;
    found.length = end + 1;
    if (!body.empty() && body[0] == '/') {
        found.closing = true;
        body.remove_prefix(1);
    }
    std::string name;
    for (char c : body.substr(0, body.find('='))) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool valued = body.find('=') != std::string_view::npos;
    if (!valued && name == "b") found.tag = Tag::Bold;
    else if (!valued && name == "i") found.tag = Tag::Italic;
    else if ((name == "color" || name == "size") && (valued != found.closing)) found.tag = Tag::Other;
    else return {};
    return found;
}

// The text with each tag replaced by what `code` gives for it.
template <typename Code>
std::string Replaced(const std::string& text, Code code) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const Found found = TagAt(std::string_view(text).substr(i));
        if (found.tag == Tag::None) {
            out += text[i++];
            continue;
        }
        out += code(found);
        i += found.length;
    }
    return out;
}

}  // namespace

std::string RichText::Plain(const std::string& text) {
    if (text.find('<') == std::string::npos) return text;
    return Replaced(text, [](const Found&) { return std::string(); });
}

std::string RichText::Styled(const std::string& text) {
    if (text.find('<') == std::string::npos) return text;
    // Counted, so that nested or repeated tags end the attribute only at the last close.
    int bold = 0, italic = 0;
    std::string out = Replaced(text, [&](const Found& f) -> std::string {
        int* depth = f.tag == Tag::Bold ? &bold : f.tag == Tag::Italic ? &italic : nullptr;
        if (!depth) return {};
        const bool was = *depth > 0;
        *depth = f.closing ? (*depth > 0 ? *depth - 1 : 0) : *depth + 1;
        if (was == (*depth > 0)) return {};
        if (f.tag == Tag::Bold) return *depth > 0 ? "\x1b[1m" : "\x1b[22m";
        return *depth > 0 ? "\x1b[3m" : "\x1b[23m";
    });
    // An attribute left on ends with the text.
    return bold || italic ? out + "\x1b[22;23m" : out;
}

bool RichText::TerminalHasAttributes() {
    if (!isatty(STDOUT_FILENO)) return false;
    const char* term = std::getenv("TERM");
    return term && *term && std::string_view(term) != "dumb";
}

}  // namespace App
