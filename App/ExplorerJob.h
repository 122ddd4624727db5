#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "App/ExplorerProbe.h"

namespace App {

// One step of the explorer's search, run in child processes so that every game starts from the
// program's untouched state (as a player's new run does) and a crash or a hang ends only its
// process: a new world restores a save (or starts a new one), replays a few commands, and then
// every action it offers is tried in a copy of that process, made just before the action.
class ExplorerJob {
public:
    struct Settings {
        std::string mission;
        std::string firstScene;  // where a new save starts
        std::string assetsRoot;
        int timeoutSeconds = 60;  // one restore or one action taking longer is reported as a hang
    };
    struct Request {
        std::string entries;              // the save store's export; empty: a new save
        std::string scene;                // the room to load on it
        std::vector<std::string> replay;  // commands given after the restore, before the actions
    };
    // Errors logged and lookups that found nothing while a game ran.
    struct Log {
        std::vector<std::string> errors;
        std::vector<std::string> misses;
    };
    struct Outcome {
        std::string action;
        bool crashed = false;
        std::string crash;  // how its process ended, with the last lines it wrote
        ExplorerProbe::Snapshot after;
        Log log;
    };
    struct Result {
        bool crashed = false;
        std::string crash;
        ExplorerProbe::Snapshot restored;  // the state after the restore and the replay
        Log log;                           // of the restore and the replay
        std::vector<Outcome> outcomes;     // one per action the restored state offers
    };

    // A mission of the game's catalogue, as opposed to a room made for tests played under a name.
    static bool InCatalogue(const std::string& mission);

    ExplorerJob(const Settings& settings, Request request);
    ~ExplorerJob();
    ExplorerJob(const ExplorerJob&) = delete;
    ExplorerJob& operator=(const ExplorerJob&) = delete;

    // Starts the child process; false (with a crash result) when it cannot.
    bool Launch();
    // The pipe the result arrives on; -1 once it is read.
    int fd() const { return fd_; }
    // Reads what has arrived; false at the end of the result.
    bool ReadSome();
    // Waits for the child and decodes its result.
    Result Finish();

    // The same as Launch, ReadSome until the end, Finish.
    static Result RunNow(const Settings& settings, Request request);

private:
    const Settings& settings_;
    Request request_;
    std::string folder_;  // the data folder of its games and the children's error output
    pid_t pid_ = -1;
    int fd_ = -1;
    std::string buffer_;
};

}  // namespace App
