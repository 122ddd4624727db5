#pragma once

#include <string>

namespace App {

class CommandInterpreter;

// What a screen shows, for scripts: "expect text OBJECT TEXT" (the object's UI text exactly, "\n"
// standing for a line break; quote a text with blanks) and "expect interactable BUTTON" /
// "expect disabled BUTTON" (whether a shown control can be pressed).
class ScreenCommands {
public:
    static void Register(CommandInterpreter& interpreter);
    // "\n" as a line break, "\\" as a backslash; everything else as written.
    static std::string Unescape(const std::string& text);
};

}  // namespace App
