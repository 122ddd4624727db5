#pragma once

namespace App {

class CommandInterpreter;

// The save store in the command language: "pref KEY [NAME]" prints a decoded value (a global
// entry, or one name of a dictionary entry), "expect pref KEY [NAME] VALUE" checks one.
// "progress MISSION" prints a mission's progress and extras, "expect progress MISSION MAIN EXTRAS"
// checks both percentages, reckoned from the stored weights without any cap.
class PrefCommands {
public:
    static void Register(CommandInterpreter& interpreter);
};

}  // namespace App
