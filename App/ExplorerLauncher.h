#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

#include "App/ExplorerJob.h"

namespace App {

// The process that starts the explorer's workers. Made while the explorer is still small, it forks
// each worker from its own small, untouched memory: a search that holds thousands of states would
// otherwise copy them all into every worker it starts (and again into one that replaces a worker
// that crashed).
class ExplorerLauncher {
public:
    explicit ExplorerLauncher(const ExplorerJob::Settings& settings);
    ~ExplorerLauncher();  // the launcher ends once its running workers have ended
    ExplorerLauncher(const ExplorerLauncher&) = delete;
    ExplorerLauncher& operator=(const ExplorerLauncher&) = delete;

    // Starts worker `id` on the pipes in `folder`; false when the launcher is gone.
    bool Send(int id, const std::string& folder);
    // Where the ends of workers are told; -1 once the launcher is gone.
    int fd() const { return done_; }
    // The workers that ended, once `fd` is readable (it waits otherwise): id and wait status.
    std::vector<std::pair<int, int>> TakeEnded();

private:
    pid_t pid_ = -1;
    int requests_ = -1;
    int done_ = -1;
    std::string pending_;
};

}  // namespace App
