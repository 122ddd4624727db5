/*
 * Holds the wording behind the `help` output as three tables of name and description, and looks
 * names up in them. Each table is a static local of its accessor, built on the first call and
 * handed out by reference, so a caller may keep the reference while the program runs. The tables
 * hold text alone: handlers are registered in CommandInterpreter, which joins the two by name when
 * it prints help. A name spelled differently on the two sides still compiles, but its row or its
 * description then goes missing.
 */
#include "App/CommandHelp.h"

namespace App {

// The player's help follows the order of these rows. A row whose name has no registered command is
// skipped there, and a registered command with no row here counts as a script command, because
// IsPlayers searches this table.
const std::vector<CommandHelp::Line>& CommandHelp::PlayerCommands() {
    static const std::vector<Line> lines = {
        {"look", "what you see and what you can reach now"},
        {"tap", "tap a thing in the room"},
        {"press", "press a button"},
        {"drag", "drag one thing onto another"},
        {"set", "move a slider (a number), switch a toggle (on, off), pick an option, or type into a field"},
        {"inventory", "open or close your briefcase"},
        {"select", "take an item from the briefcase in your hand"},
        {"use", "use an item from the briefcase on a thing"},
        {"view", "look closely at an item you hold"},
        {"combine", "put two items of the briefcase together"},
        {"next", "go on to the next line of what is being said"},
        {"choose", "answer with option N of the choices shown"},
        {"key", "press a key: Escape goes back or pauses, I opens the briefcase, M the map, H asks for a hint"},
        {"wait", "skip ahead: let that many seconds of game time pass at once"},
        {"help", "this list (help scripts: the commands for test scripts)"},
        {"quit", "leave the game (it is saved as you play)"},
    };
    return lines;
}

const std::vector<CommandHelp::Line>& CommandHelp::ScriptCommands() {
    static const std::vector<Line> lines = {
        {"step", "exactly that much game time, without settling; a command given first takes only its gesture's frames"},
        {"expect", "check what the game shows or saved; a script stops at the first that fails"},
        {"pref", "a saved value: a global entry, or one name of a dictionary entry"},
        {"progress", "a mission's progress and extras in percent"},
        {"online", "let real time pass until the network is quiet (at most SECONDS, 10 by default)"},
        {"remote", "change a remote configuration value, fetched and activated at once"},
    };
    return lines;
}

// A two-word form such as "no item" is one name with a single blank, exactly the key given to
// AddExpectation, since Describe compares whole names.
const std::vector<CommandHelp::Line>& CommandHelp::Expectations() {
    static const std::vector<Line> lines = {
        {"scene", "the active scene"},
        {"active", "an object of the loaded scenes is active"},
        {"inactive", "an object exists and is inactive"},
        {"absent", "not in the view at all (hidden, covered, faded out or destroyed)"},
        {"text", "some text on screen contains WORDS (any case)"},
        {"reads", "a UI text exactly (\"\\n\" a line break; quote a text with blanks)"},
        {"interactable", "a button can be pressed"},
        {"disabled", "a button shows but cannot be pressed"},
        {"sound", "played by the last command that let time pass"},
        {"window", "the topmost open window"},
        {"no window", "no window is open"},
        {"shout", "a shout shown since the last command"},
        {"dialog", "a dialog line shown since the last command"},
        {"options", "an option menu shown since the last command"},
        {"no shout", "none shown since the last command, none showing"},
        {"item", "the saved inventory holds ITEM"},
        {"no item", "the saved inventory does not hold ITEM"},
        {"pref", "a saved value"},
        {"unset", "a saved value that is not there"},
        {"progress", "both percentages, as the game reckons them, uncapped"},
        {"refused", "the game refuses the command (a covered tap, a blocked view, a use answered \"does.not.work\"); the script goes on"},
    };
    return lines;
}

// A linear scan over whole names, case included, in which the first match wins: "tap" in the
// player's table gives "tap a thing in the room".
std::string CommandHelp::Describe(const std::vector<Line>& lines, const std::string& name) {
    for (const Line& l : lines)
        if (name == l.name) return l.description;
    // Help prints the usage without a description when it gets this empty string.
    return {};
}

bool CommandHelp::IsPlayers(const std::string& command) {
    for (const Line& l : PlayerCommands())
        if (command == l.name) return true;
    return false;
}

}  // namespace App
