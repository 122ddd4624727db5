#include "App/ExplorerLauncher.h"

#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <map>
#include <sstream>

#include "App/ExplorerPipe.h"
#include "Engine/JsonFile.h"

namespace App {

namespace {

// The launcher: a worker per request line ({"id", "folder"}), "id status" per worker that ends.
[[noreturn]] void Serve(const ExplorerJob::Settings& settings, int requests, int done) {
    // Every job reads the same assets: parsed once here, each fork inherits them.
    Engine::JsonFile::Preload(settings.assetsRoot);
    std::map<pid_t, int> running;
    std::string pending;
    bool open = true;
    while (open || !running.empty()) {
        pollfd p{requests, POLLIN, 0};
        if (open && poll(&p, 1, running.empty() ? -1 : 2) > 0) {
            open = ExplorerPipe::ReadInto(requests, pending);
            for (const std::string& line : ExplorerPipe::Lines(pending)) {
                const auto j = nlohmann::json::parse(line);
                const int id = j.at("id").get<int>();
                const std::string folder = j.at("folder").get<std::string>();
                const pid_t pid = fork();
                if (pid == 0) {
                    prctl(PR_SET_PDEATHSIG, SIGKILL);  // and the launcher its workers
                    close(requests);
                    close(done);
                    ExplorerJob::Serve(settings, folder);
                }
                if (pid > 0)
                    running[pid] = id;
                else
                    ExplorerPipe::WriteLine(done, std::to_string(id) + " " + std::to_string(0x7f00));  // no process: "exit code 127"
            }
        } else if (!open) {
            poll(nullptr, 0, 2);
        }
        int status = 0;
        for (pid_t pid; (pid = waitpid(-1, &status, WNOHANG)) > 0;) {
            auto it = running.find(pid);
            if (it == running.end()) continue;
            ExplorerPipe::WriteLine(done, std::to_string(it->second) + " " + std::to_string(status));
            running.erase(it);
        }
    }
    _exit(0);
}

}  // namespace

ExplorerLauncher::ExplorerLauncher(const ExplorerJob::Settings& settings) {
    int in[2], out[2];
    if (pipe(in) != 0) return;
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    std::cout.flush();
    std::cerr.flush();
    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // an explorer stopped takes its launcher along
        close(in[1]);
        close(out[0]);
        Serve(settings, in[0], out[1]);
    }
    close(in[0]);
    close(out[1]);
    if (pid_ < 0) {
        close(in[1]);
        close(out[0]);
        return;
    }
    // A launcher that ended must not end the explorer with its next request.
    signal(SIGPIPE, SIG_IGN);
    requests_ = in[1];
    done_ = out[0];
}

ExplorerLauncher::~ExplorerLauncher() {
    if (requests_ >= 0) close(requests_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
    if (done_ >= 0) close(done_);
}

bool ExplorerLauncher::Send(int id, const std::string& folder) {
    if (requests_ < 0) return false;
    const nlohmann::json j = {{"id", id}, {"folder", folder}};
    return ExplorerPipe::WriteLine(requests_, j.dump());
}

std::vector<std::pair<int, int>> ExplorerLauncher::TakeEnded() {
    std::vector<std::pair<int, int>> out;
    if (done_ < 0) return out;
    if (!ExplorerPipe::ReadInto(done_, pending_)) {
        close(done_);  // the launcher is gone: no job ends any more
        done_ = -1;
    }
    for (const std::string& line : ExplorerPipe::Lines(pending_)) {
        std::istringstream words(line);
        int id = 0, status = 0;
        if (words >> id >> status) out.emplace_back(id, status);
    }
    return out;
}

}  // namespace App
