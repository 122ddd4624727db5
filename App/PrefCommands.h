#pragma once

namespace App {

class CommandInterpreter;

// The save store in the command language: "pref KEY [NAME]" prints a decoded value (a global
// entry, or one name of a dictionary entry), "expect pref KEY [NAME] VALUE" checks one;
// "expect progress MISSION PERCENT EXTRAS" checks the percentages the briefing shows.
class PrefCommands {
public:
    static void Register(CommandInterpreter& interpreter);
};

}  // namespace App
