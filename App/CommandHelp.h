#pragma once

#include <string>
#include <vector>

namespace App {

// What `help` says of the commands. The player's commands come in the order `help` lists them,
// each with a line in the player's words; every other command, and every "expect" form, is the
// script author's and is listed by `help scripts`.
class CommandHelp {
public:
    struct Line {
        const char* name;  // a command, or an expectation's name ("no item")
        const char* description;
    };
    static const std::vector<Line>& PlayerCommands();
    static const std::vector<Line>& ScriptCommands();
    static const std::vector<Line>& Expectations();
    // The description of `name` in `lines`, or none.
    static std::string Describe(const std::vector<Line>& lines, const std::string& name);
    static bool IsPlayers(const std::string& command);
};

}  // namespace App
