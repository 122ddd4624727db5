#pragma once

#include <string>

namespace App {

// The rich-text markup of the game's texts ("<B>", "<i>", "<color=#AE0103>", "<size=40>" and
// their closing tags) for the terminal: bold and italic as terminal attributes where the
// terminal has them, every tag dropped elsewhere. Other text in angle brackets stays as written.
class RichText {
public:
    // The text as a player reads it, without markup.
    static std::string Plain(const std::string& text);
    // The text with bold and italic as terminal attributes (colour and size dropped).
    static std::string Styled(const std::string& text);
    static std::string Render(const std::string& text, bool attributes) {
        return attributes ? Styled(text) : Plain(text);
    }
    // Whether the standard output is a terminal that shows bold and italic.
    static bool TerminalHasAttributes();
};

}  // namespace App
