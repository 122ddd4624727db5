#include "App/ExplorerJob.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "App/ExplorerLauncher.h"
#include "App/Runner.h"
#include "Engine/EngineLog.h"
#include "Engine/World.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/Prefs.h"

namespace App {

namespace {

using json = nlohmann::json;
using Log = ExplorerJob::Log;

constexpr const char* kResultFile = "result.json";

// A shout or a toast on screen after an action is read out: the state is what stays.
constexpr const char* kWait = "wait 1";
constexpr int kWaitsAtMost = 8;

void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

std::string ReadAll(int fd) {
    std::string out;
    char chunk[65536];
    while (true) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return out;
        out.append(chunk, static_cast<size_t>(n));
    }
}

std::string LastLines(const std::string& path, size_t count) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    std::string out;
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) out += "\n    " + lines[i];
    return out;
}

// How a child that gave no result ended.
std::string HowItEnded(int status, int timeoutSeconds, const std::string& errorFile) {
    std::string how;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        how = "hung: no end within " + std::to_string(timeoutSeconds) + " s";
    else if (WIFSIGNALED(status))
        how = std::string("crashed: ") + strsignal(WTERMSIG(status));
    else if (WIFEXITED(status))
        how = "crashed: exit code " + std::to_string(WEXITSTATUS(status));
    else
        how = "crashed";
    return how + LastLines(errorFile, 6);
}

// A child's own error output, apart from the explorer's.
void RedirectErrors(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return;
    dup2(fd, STDERR_FILENO);
    close(fd);
}

json LogJson(const Log& log) { return {{"errors", log.errors}, {"misses", log.misses}}; }
Log LogFrom(const json& j) { return {j.at("errors").get<std::vector<std::string>>(), j.at("misses").get<std::vector<std::string>>()}; }

// The game of one child: the runner's world on a save in memory, its errors and misses recorded.
class Game {
public:
    Game(const ExplorerJob::Settings& settings, const std::string& folder, const std::string& scene)
        : runner_(Options(settings, folder, scene)) {
        runner_.world().log().messageReceived().Subscribe([this](const std::string& text, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error) log_.errors.push_back(text);
        });
    }

    CommandInterpreter& interpreter() { return runner_.interpreter(); }

    bool Start(const ExplorerJob::Settings& settings, const std::string& entries) {
        if (!entries.empty()) {
            try {
                Zeph::Prefs::Import(entries);
            } catch (const std::exception& e) {
                log_.errors.push_back(std::string("the save did not import: ") + e.what());
                return false;
            }
        }
        if (!ExplorerJob::InCatalogue(settings.mission)) {
            // A room made for tests: its mission is only a name for its dictionary and its script.
            Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, settings.mission);
            LocalizationManager::Reload(settings.mission);
        }
        std::ostringstream sink;
        if (runner_.Start(sink)) return true;
        log_.errors.push_back(sink.str());
        return false;
    }

    // What was logged since the last call.
    Log Take() {
        for (auto& [what, n] : runner_.world().log().misses()) {
            const int before = missesSeen_[what];
            if (n > before) log_.misses.push_back(what + (n - before > 1 ? " x" + std::to_string(n - before) : ""));
        }
        missesSeen_ = runner_.world().log().misses();
        Log out = std::move(log_);
        log_ = {};
        return out;
    }

private:
    static RunnerOptions Options(const ExplorerJob::Settings& settings, const std::string& folder, const std::string& scene) {
        RunnerOptions o;
        o.mode = RunnerOptions::Mode::Run;
        o.dataDir = folder;
        o.assetsRoot = settings.assetsRoot;
        o.firstScene = scene;
        if (ExplorerJob::InCatalogue(settings.mission)) o.mission = settings.mission;
        o.memoryStore = true;
        return o;
    }

    Runner runner_;
    Log log_;
    std::map<std::string, int> missesSeen_;
};

json OutcomeJson(const ExplorerJob::Outcome& o) {
    return {{"action", o.action}, {"after", o.after.ToJson()}, {"log", LogJson(o.log)}};
}

// One action in a copy of this process: its outcome, or how the copy ended.
ExplorerJob::Outcome TryAction(Game& game, const ExplorerJob::Settings& settings, const std::string& folder,
                               const std::string& action) {
    ExplorerJob::Outcome outcome;
    outcome.action = action;
    int p[2];
    const std::string errorFile = folder + "/action-errors.txt";
    std::cout.flush();
    std::cerr.flush();
    if (pipe(p) != 0) {
        outcome.crashed = true;
        outcome.crash = "crashed: no pipe for the action";
        return outcome;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(p[0]);
        RedirectErrors(errorFile);
        alarm(static_cast<unsigned>(settings.timeoutSeconds));
        json j;
        try {
            game.interpreter().Execute(action);
            for (int i = 0; i < kWaitsAtMost && ExplorerProbe::Passing(); ++i) {
                game.interpreter().Execute(kWait);
                outcome.action += std::string("\n") + kWait;
            }
            outcome.after = ExplorerProbe::Capture(game.interpreter(), settings.mission);
            outcome.log = game.Take();
            j = OutcomeJson(outcome);
        } catch (const std::exception& e) {
            j = {{"action", action}, {"exception", e.what()}};
        }
        WriteAll(p[1], j.dump());
        close(p[1]);
        _exit(0);
    }
    close(p[1]);
    const std::string text = pid > 0 ? ReadAll(p[0]) : std::string();
    close(p[0]);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    try {
        const json j = json::parse(text);
        if (j.contains("exception")) {
            outcome.crashed = true;
            outcome.crash = "crashed: the command threw: " + j.at("exception").get<std::string>();
        } else {
            outcome.action = j.at("action").get<std::string>();
            outcome.after = ExplorerProbe::Snapshot::FromJson(j.at("after"));
            outcome.log = LogFrom(j.at("log"));
        }
    } catch (const std::exception&) {
        outcome.crashed = true;
        outcome.crash = pid > 0 ? HowItEnded(status, settings.timeoutSeconds, errorFile) : "crashed: no process for the action";
    }
    return outcome;
}

}  // namespace

bool ExplorerJob::InCatalogue(const std::string& mission) {
    return std::find(Missions::All.begin(), Missions::All.end(), mission) != Missions::All.end();
}

// The child of a job: the restore, the replay, then each action.
void ExplorerJob::RunChild(const Settings& settings, const Request& request, const std::string& folder) {
    RedirectErrors(folder + "/restore-errors.txt");
    alarm(static_cast<unsigned>(settings.timeoutSeconds));
    json result;
    try {
        Game game(settings, folder, request.scene);
        const bool started = game.Start(settings, request.entries);
        for (const std::string& action : request.replay) {
            std::istringstream commands(action);  // an action and the waits that followed it
            for (std::string command; started && std::getline(commands, command);) game.interpreter().Execute(command);
        }
        const ExplorerProbe::Snapshot restored = ExplorerProbe::Capture(game.interpreter(), settings.mission);
        result["restored"] = restored.ToJson();
        result["log"] = LogJson(game.Take());
        alarm(0);
        json outcomes = json::array();
        if (started)
            for (const std::string& action : restored.actions) {
                ExplorerJob::Outcome o = TryAction(game, settings, folder, action);
                json j = {{"action", o.action}, {"crashed", o.crashed}, {"crash", o.crash}};
                if (!o.crashed) j.update(OutcomeJson(o));
                outcomes.push_back(std::move(j));
            }
        result["outcomes"] = std::move(outcomes);
    } catch (const std::exception& e) {
        result = {{"exception", e.what()}};
    }
    const int out = open((folder + "/" + kResultFile).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out >= 0) {
        WriteAll(out, result.dump());
        close(out);
    }
    _exit(0);
}


ExplorerJob::ExplorerJob(const Settings& settings, Request request) : settings_(settings), request_(std::move(request)) {}

ExplorerJob::~ExplorerJob() {
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

bool ExplorerJob::Launch(ExplorerLauncher& launcher, int id) {
    char tmpl[] = "/tmp/paleharbor-explore-XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    folder_ = tmpl;
    return launcher.Send(id, request_, folder_);
}

nlohmann::json ExplorerJob::RequestJson(const Request& request) {
    return {{"entries", request.entries}, {"scene", request.scene}, {"replay", request.replay}};
}

ExplorerJob::Request ExplorerJob::RequestFrom(const nlohmann::json& j) {
    return {j.at("entries").get<std::string>(), j.at("scene").get<std::string>(), j.at("replay").get<std::vector<std::string>>()};
}

ExplorerJob::Result ExplorerJob::Finish(int status) {
    Result r;
    try {
        std::ifstream in(folder_ + "/" + kResultFile);
        const json j = json::parse(in);
        if (j.contains("exception")) {
            r.crashed = true;
            r.crash = "crashed: the restore threw: " + j.at("exception").get<std::string>();
            return r;
        }
        r.restored = ExplorerProbe::Snapshot::FromJson(j.at("restored"));
        r.log = LogFrom(j.at("log"));
        for (const json& o : j.at("outcomes")) {
            Outcome out;
            out.action = o.at("action").get<std::string>();
            out.crashed = o.at("crashed").get<bool>();
            out.crash = o.at("crash").get<std::string>();
            if (!out.crashed) {
                out.after = ExplorerProbe::Snapshot::FromJson(o.at("after"));
                out.log = LogFrom(o.at("log"));
            }
            r.outcomes.push_back(std::move(out));
        }
    } catch (const std::exception&) {
        r.crashed = true;
        r.crash = HowItEnded(status, settings_.timeoutSeconds, folder_ + "/restore-errors.txt");
    }
    return r;
}

ExplorerJob::Result ExplorerJob::RunNow(ExplorerLauncher& launcher, const Settings& settings, Request request) {
    ExplorerJob job(settings, std::move(request));
    if (job.Launch(launcher, 0))
        while (launcher.fd() >= 0) {
            pollfd p{launcher.fd(), POLLIN, 0};
            poll(&p, 1, 1000);
            for (auto& [id, status] : launcher.TakeEnded())
                if (id == 0) return job.Finish(status);
        }
    Result r;
    r.crashed = true;
    r.crash = "crashed: no process for the restore";
    return r;
}

}  // namespace App
