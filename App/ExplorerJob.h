#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "App/ExplorerProbe.h"

namespace App {

class ExplorerLauncher;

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

    // Has the launcher start the job as `id`; false (the job cannot run) when it cannot.
    bool Launch(ExplorerLauncher& launcher, int id);
    // Decodes the result of the job, which ended with the wait status `status`.
    Result Finish(int status);
    // Launches the job and waits for its result.
    static Result RunNow(ExplorerLauncher& launcher, const Settings& settings, Request request);

    // The child process of a job: writes its result into `folder`, then ends.
    [[noreturn]] static void RunChild(const Settings& settings, const Request& request, const std::string& folder);

    static nlohmann::json RequestJson(const Request& request);
    static Request RequestFrom(const nlohmann::json& j);

private:
    const Settings& settings_;
    Request request_;
    std::string folder_;  // the data folder of its games, its result and its children's error output
};

}  // namespace App
