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

#include "Engine/JsonFile.h"

namespace App {

namespace {

bool WriteLine(int fd, const std::string& line) {
    const std::string text = line + "\n";
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Reads what has arrived on `fd` into `pending`; false at its end.
bool ReadInto(int fd, std::string& pending) {
    char chunk[65536];
    ssize_t n;
    do n = read(fd, chunk, sizeof chunk);
    while (n < 0 && errno == EINTR);
    if (n <= 0) return false;
    pending.append(chunk, static_cast<size_t>(n));
    return true;
}

// Takes the whole lines off the front of `pending`.
std::vector<std::string> Lines(std::string& pending) {
    std::vector<std::string> out;
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
        out.push_back(pending.substr(0, end));
    return out;
}

// The launcher: a job per request line ({"id", "folder", "request"}), "id status" per job that ends.
[[noreturn]] void Serve(const ExplorerJob::Settings& settings, int requests, int done) {
    // Every job reads the same assets: parsed once here, each fork inherits them.
    Engine::JsonFile::Preload(settings.assetsRoot);
    std::map<pid_t, int> running;
    std::string pending;
    bool open = true;
    while (open || !running.empty()) {
        pollfd p{requests, POLLIN, 0};
        if (open && poll(&p, 1, running.empty() ? -1 : 2) > 0) {
            open = ReadInto(requests, pending);
            for (const std::string& line : Lines(pending)) {
                const auto j = nlohmann::json::parse(line);
                const int id = j.at("id").get<int>();
                const std::string folder = j.at("folder").get<std::string>();
                const ExplorerJob::Request request = ExplorerJob::RequestFrom(j.at("request"));
                const pid_t pid = fork();
                if (pid == 0) {
                    prctl(PR_SET_PDEATHSIG, SIGKILL);  // and the launcher its jobs
                    close(requests);
                    close(done);
                    ExplorerJob::RunChild(settings, request, folder);
                }
                if (pid > 0)
                    running[pid] = id;
                else
                    WriteLine(done, std::to_string(id) + " " + std::to_string(0x7f00));  // no process: "exit code 127"
            }
        } else if (!open) {
            poll(nullptr, 0, 2);
        }
        int status = 0;
        for (pid_t pid; (pid = waitpid(-1, &status, WNOHANG)) > 0;) {
            auto it = running.find(pid);
            if (it == running.end()) continue;
            WriteLine(done, std::to_string(it->second) + " " + std::to_string(status));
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

bool ExplorerLauncher::Send(int id, const ExplorerJob::Request& request, const std::string& folder) {
    if (requests_ < 0) return false;
    const nlohmann::json j = {{"id", id}, {"folder", folder}, {"request", ExplorerJob::RequestJson(request)}};
    return WriteLine(requests_, j.dump());
}

std::vector<std::pair<int, int>> ExplorerLauncher::TakeEnded() {
    std::vector<std::pair<int, int>> out;
    if (done_ < 0) return out;
    if (!ReadInto(done_, pending_)) {
        close(done_);  // the launcher is gone: no job ends any more
        done_ = -1;
    }
    for (const std::string& line : Lines(pending_)) {
        std::istringstream words(line);
        int id = 0, status = 0;
        if (words >> id >> status) out.emplace_back(id, status);
    }
    return out;
}

}  // namespace App
