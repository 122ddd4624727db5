#pragma once

#include <chrono>
#include <istream>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "App/CommandInterpreter.h"
#include "App/PlayTranscript.h"
#include "App/LogFile.h"
#include "App/RunnerOptions.h"
#include "Engine/EngineLog.h"

namespace Engine {
class World;
}

namespace App {

// One run of the game: its world, the first scene and the command interpreter, driven either by a
// player at the terminal or by a script.
class Runner {
public:
    static constexpr const char* kFirstScene = "Menu";

    explicit Runner(RunnerOptions options);
    ~Runner();

    // The interactive game: reads commands until the end of input or quit; shows what changed.
    // On a terminal (`terminal`: standard input and output) the game runs in real time while the
    // player types, through the line editor, and Ctrl-C ends it as quit does; otherwise `in` is
    // read turn by turn. The log goes to the data folder's paleharbor.log, and to the screen only
    // with --verbose; an error is said in words, once each.
    int Play(std::istream& in, std::ostream& out, bool terminal);
    // A headless script: stops at the first failed expectation with its line number; non-zero then.
    int RunScript(std::istream& script, const std::string& name, std::ostream& out);

    // The first scene loaded on the save as it stands (the mission's start when one is given), settled.
    bool Start(std::ostream& out);

    CommandInterpreter& interpreter() { return *interpreter_; }
    Engine::World& world() { return *world_; }

private:
    int PlayInRealTime(std::vector<std::string>& view, std::ostream& out);
    // Runs one line of play and shows what came of it; true when the game is to end.
    bool Answer(const std::string& line, std::vector<std::string>& view, std::ostream& out);
    struct Logged {
        Engine::LogType type;
        std::string text, stack;
        std::chrono::system_clock::time_point at;
    };
    // Play's log from here on goes to its file; a file that cannot be opened is said here.
    void KeepLogInFile(std::ostream& out);
    // The log lines since the last call: on `out` (a script's run), or to the file and on `out`
    // as play shows them.
    void FlushLog(std::ostream& out);
    bool StrictFailure(std::ostream& out, const std::string& where);
    // What came of a command, its cues and the lines of the view that went and came.
    void ShowAnswer(const CommandInterpreter::Result& result, std::vector<std::string>& view, std::ostream& out);
    // The lines of `view` that went and the lines of `now` that came; `view` becomes `now`. In
    // another room, the new room's lines whole, after "went to" when `announce`.
    void ShowChanges(std::vector<std::string>& view, std::vector<std::string> now, std::ostream& out, bool announce = false);
    // The view as the answers compare it: in play without the conversation, which the cues say.
    std::vector<std::string> Shown();

    RunnerOptions options_;
    std::unique_ptr<Engine::World> world_;
    std::unique_ptr<CommandInterpreter> interpreter_;
    std::unique_ptr<PlayTranscript> transcript_;  // in play: the cues as the player hears them
    std::vector<Logged> logLines_;
    std::unique_ptr<LogFile> logFile_;  // play's
    std::set<std::string> faultsSaid_;  // the errors play has told the player of
    int scriptLine_ = 0;       // the script line being run, for the crash hook's report
    uint64_t commitsMade_ = 0;  // with --kill-at-commit
};

}  // namespace App
