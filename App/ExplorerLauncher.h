#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

#include "App/ExplorerJob.h"

namespace App {

// The process that starts the explorer's jobs. Made while the explorer is still small, it forks
// each job from its own small, untouched memory: a search that holds thousands of states would
// otherwise copy them all into every job it starts.
class ExplorerLauncher {
public:
    explicit ExplorerLauncher(const ExplorerJob::Settings& settings);
    ~ExplorerLauncher();  // the launcher ends once its running jobs have ended
    ExplorerLauncher(const ExplorerLauncher&) = delete;
    ExplorerLauncher& operator=(const ExplorerLauncher&) = delete;

    // Starts job `id`, which leaves its result in `folder`; false when the launcher is gone.
    bool Send(int id, const ExplorerJob::Request& request, const std::string& folder);
    // Where the ends of jobs are told; -1 once the launcher is gone.
    int fd() const { return done_; }
    // The jobs that ended, once `fd` is readable (it waits otherwise): id and wait status.
    std::vector<std::pair<int, int>> TakeEnded();

private:
    pid_t pid_ = -1;
    int requests_ = -1;
    int done_ = -1;
    std::string pending_;
};

}  // namespace App
