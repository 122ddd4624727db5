#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace App {

struct RunnerOptions;

// Proves that a mission can always still be finished: a breadth-first search, from a new save at
// the mission's first room, over everything a player can do (tap what a pointer reaches, use every
// held item on it, combine held items, choose options, finish and restart), with every state
// rebuilt from its save as a player who quit and came back gets it. It reports the win, the losses
// and every fault found, each with the runner script that reproduces it.
class Explorer {
public:
    struct Options {
        std::string mission;
        std::string firstScene;  // empty: the mission's first room
        std::string assetsRoot;
        int depth = 60;          // actions from the start beyond which nothing is tried
        int maxStates = 20000;
        double seconds = 600;
        int jobs = 2;            // searches running side by side, each in its own processes
        int timeoutSeconds = 60;  // an action or restore running longer is a hang
        bool complete = false;    // the search must end with no state left: a bound that cut it is a fault
    };
    // A runner script: commands, with "quit" where the player quits and plays on in a new run.
    using Script = std::vector<std::string>;
    struct Fault {
        std::string kind;  // "no win", "not complete", "dead end", "restore difference", "progress", "item lost",
                           // "item held twice", "error", "strict miss", "crash", "replay difference"
        std::string detail;
        Script script;
    };
    struct Loss {
        std::string key;
        Script script;
    };
    struct Report {
        std::string mission;
        std::string firstScene;
        int states = 0;
        int actions = 0;
        std::map<std::string, int> actionsByCommand;  // "tap", "press", "use", "combine", "choose", "next"
        double seconds = 0;
        bool exhaustive = false;  // nothing was left out for a bound
        std::string bounds;       // which bounds cut the search, when one did
        int undecided = 0;        // states whose futures run beyond the bounds
        bool won = false;
        Script winScript;
        std::vector<Loss> losses;
        std::vector<Fault> faults;

        // 0 only when the win is reachable and no fault was found; 3 when no fault was found but a
        // bound ended the search before the win; 1 otherwise.
        int ExitCode() const { return !faults.empty() ? 1 : won ? 0 : exhaustive ? 1 : 3; }
        std::string Text() const;
    };

    static Report Run(const Options& options);
    // `paleharbor explore`: runs, prints the report, returns its exit code.
    static int Main(const RunnerOptions& options, std::ostream& out);
    // The script as the runner reads it; a quit starts a new run on the same save.
    static std::string ScriptText(const Report& report, const Script& script);
    // Writes the win's, each loss's and each fault's script into `folder` ("win.script",
    // "loss-KEY.script", "fault-N.script"; a script with quits in parts, "NAME.2.script", ... each
    // played on the save the part before left). The names of the files written; none on an error.
    static std::vector<std::string> WriteScripts(const Report& report, const std::string& folder, std::string& error);
};

}  // namespace App
