#pragma once

namespace App {

class CommandInterpreter;

// Conversations in the command language: "next" taps the dialog (the next line, the end of a
// shout, or leaving a menu), "choose N" picks choice N of the open menu (1-based, as listed);
// "expect shout KEY", "expect dialog KEY" and "expect options KEY" pass when that was shown since
// the last command that let the game run, or shows now. The terminal view gains the line, shout
// or menu on screen, and every command lists what was shown meanwhile as cues.
class DialogCommands {
public:
    static void Register(CommandInterpreter& interpreter);

    // What "next" and "choose" say when the conversation has ended.
    static constexpr const char* kOver = "the conversation is over";
};

}  // namespace App
