#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "App/ExplorerProbe.h"

namespace App {

class ExplorerLauncher;

// One worker of the explorer's search: a child process that expands one state after another. For
// each it restores the save (or starts a new one), replays a few commands, and then tries every
// action the state offers: the next one on the same game while an action changed nothing, else on
// a game restored again in the same process (the parsed assets stay cached between restores). A
// crash or a hang ends only the worker: the action it was on is reported with how the worker ended
// (tried again on a restore first when other actions had the game), and a new worker goes on with
// the state's other actions.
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
        size_t from = 0;                  // the first of the offered actions to try
        // The state the restore is meant to give (its key's `KeyHash`); another one is only said,
        // and none of its actions is tried. 0: the actions of whatever the restore gives.
        std::uint64_t expect = 0;

        bool operator==(const Request&) const = default;
    };
    // Errors logged and lookups that found nothing while a game ran.
    struct Log {
        std::vector<std::string> errors;
        std::vector<std::string> misses;
    };
    struct Outcome {
        std::string action;
        bool crashed = false;
        std::string crash;  // how its worker ended, with the last lines it wrote
        ExplorerProbe::Snapshot after;
        Log log;
    };
    struct Result {
        bool crashed = false;
        std::string crash;
        ExplorerProbe::Snapshot restored;  // the state after the restore and the replay
        Log log;                           // of the restore and the replay
        std::vector<Outcome> outcomes;     // one per action the restored state offers

        // The result of a request no worker finished: crashed, for `why`.
        static Result Crashed(const std::string& why) {
            Result r;
            r.crashed = true;
            r.crash = "crashed: " + why;
            return r;
        }
    };

    // What a request's `expect` holds for a state's key: never 0.
    static std::uint64_t KeyHash(const std::string& key);
    // A mission of the game's catalogue, as opposed to a room made for tests played under a name.
    static bool InCatalogue(const std::string& mission);

    // The worker `id` of `launcher`, started with the first state it is given.
    ExplorerJob(const Settings& settings, ExplorerLauncher& launcher, int id);
    ~ExplorerJob();
    ExplorerJob(const ExplorerJob&) = delete;
    ExplorerJob& operator=(const ExplorerJob&) = delete;

    bool Idle() const { return !busy_; }
    // Hands the worker a state to expand; false (nothing runs) when no worker can be started.
    bool Begin(Request request);
    // Where the worker's results arrive; -1 while none runs.
    int fd() const { return results_; }
    // Reads what arrived: the result once the state is done with.
    std::optional<Result> Read();
    // The worker ended with the wait status `status`: the action it was on crashed, and the state's
    // remaining actions go on in a new worker. The result when nothing of the state is left.
    std::optional<Result> Ended(int status);
    // Expands one state and waits for its result.
    Result RunNow(Request request);

    // The worker process: expands the states it reads from the folder's request pipe, then ends.
    [[noreturn]] static void Serve(const Settings& settings, const std::string& folder);

private:
    bool Launch();
    bool Send();
    std::optional<Result> Said(const std::string& message);

    const Settings& settings_;
    ExplorerLauncher& launcher_;
    const int id_;
    std::string folder_;  // the worker's pipes and its error output
    int requests_ = -1;
    int results_ = -1;
    bool running_ = false;  // a worker process is up
    bool busy_ = false;     // a state is being expanded
    bool restored_ = false;  // the state's restore came back
    bool onRestore_ = true;  // the action under way runs on the state's restore, not after others
    Request request_;
    Result result_;
    std::string pending_;
};

}  // namespace App
