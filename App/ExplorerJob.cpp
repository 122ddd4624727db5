#include "App/ExplorerJob.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "App/ExplorerLauncher.h"
#include "App/ExplorerPipe.h"
#include "App/Runner.h"
#include "Engine/EngineLog.h"
#include "Engine/JsonFile.h"
#include "Engine/World.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Utils/RunState.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/Prefs.h"

namespace App {

namespace {

using json = nlohmann::json;
using Log = ExplorerJob::Log;

constexpr const char* kRequests = "/requests";
constexpr const char* kResults = "/results";
constexpr const char* kErrors = "/errors.txt";
constexpr const char* kData = "/data";  // the data folder of the worker's games
constexpr int kPipeBytes = 1 << 20;  // a request (a save's entries) fits without the writer waiting

// A shout, a toast or a transition on screen after an action is waited out (`ExplorerProbe::kWait`
// at a time): the state is what stays once the room takes input again.
constexpr int kWaitsAtMost = 8;

std::string LastLines(const std::string& path, size_t count) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    std::string out;
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) out += "\n    " + lines[i];
    return out;
}

// How a worker that gave no result ended.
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

// The worker's error output starts over: its last lines are those of the restore or action at hand.
void FreshErrors(int timeoutSeconds) {
    std::cerr.flush();
    // Mostly nothing was written: a truncation would still touch the file's inode at every action.
    if (lseek(STDERR_FILENO, 0, SEEK_CUR) > 0 && lseek(STDERR_FILENO, 0, SEEK_SET) == 0) (void)ftruncate(STDERR_FILENO, 0);
    alarm(static_cast<unsigned>(timeoutSeconds));
}

// What a worker says of a state: one message each, in MessagePack (its texts are taken whole).
void Say(int out, const json& what) {
    const std::vector<std::uint8_t> bytes = json::to_msgpack(what);
    ExplorerPipe::WriteMessage(out, std::string(bytes.begin(), bytes.end()));
}

// A snapshot travels as bytes of its own inside a message.
json Binary(const ExplorerProbe::Snapshot& s) {
    const std::string bytes = s.Bytes();
    return json::binary(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

ExplorerProbe::Snapshot SnapshotFrom(const json& j) {
    const auto& bytes = j.get_binary();
    return ExplorerProbe::Snapshot::FromBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

json LogJson(const Log& log) { return {{"errors", log.errors}, {"misses", log.misses}}; }
Log LogFrom(const json& j) { return {j.at("errors").get<std::vector<std::string>>(), j.at("misses").get<std::vector<std::string>>()}; }

json RequestJson(const ExplorerJob::Request& request) {
    return {{"entries", request.entries}, {"scene", request.scene}, {"replay", request.replay}, {"from", request.from},
            {"expect", request.expect}};
}

ExplorerJob::Request RequestFrom(const json& j) {
    return {j.at("entries").get<std::string>(), j.at("scene").get<std::string>(),
            j.at("replay").get<std::vector<std::string>>(), j.at("from").get<size_t>(), j.at("expect").get<std::uint64_t>()};
}

// The game of one restore: the runner's world on a save in memory, its errors and misses recorded.
class Game {
public:
    Game(const ExplorerJob::Settings& settings, const std::string& folder, const std::string& scene)
        : runner_(Options(settings, folder, scene)) {
        runner_.world().log().messageReceived().Subscribe([this](const std::string& text, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error) log_.errors.push_back(text);
        });
    }

    CommandInterpreter& interpreter() { return runner_.interpreter(); }

    // The save imported, the room loaded and the replay given; false when the game did not start.
    bool Restore(const ExplorerJob::Settings& settings, const ExplorerJob::Request& request) {
        if (!request.entries.empty()) {
            try {
                // A state's save is imported at each of its restores: it is read once.
                static std::string readText;
                static std::map<std::string, std::string> read;
                if (request.entries != readText) {
                    read = Zeph::Prefs::ReadImport(request.entries);
                    readText = request.entries;
                }
                Zeph::Prefs::Import(read);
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
        if (!runner_.Start(sink)) {
            log_.errors.push_back(sink.str());
            return false;
        }
        for (const std::string& action : request.replay) {
            std::istringstream commands(action);  // an action and the waits that followed it
            for (std::string command; std::getline(commands, command);) interpreter().Execute(command);
        }
        return true;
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

// A new game on the request's save, from the run's first switches as a player's new run has them,
// in an empty data folder of its own.
bool Restore(std::optional<Game>& game, const ExplorerJob::Settings& settings, const std::string& folder,
             const ExplorerJob::Request& request) {
    game.reset();
    RunState::Reset();
    std::error_code ec;
    if (!std::filesystem::is_empty(folder, ec) || ec) {  // most games leave it as they found it
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directories(folder, ec);
    }
    game.emplace(settings, folder, request.scene);
    return game->Restore(settings, request);
}

ExplorerJob::Outcome Try(Game& game, const ExplorerJob::Settings& settings, const std::string& action) {
    ExplorerJob::Outcome o;
    o.action = action;
    try {
        game.interpreter().Execute(action);
        for (int i = 0; i < kWaitsAtMost && !ExplorerProbe::Settled(); ++i) {
            game.interpreter().Execute(ExplorerProbe::kWait);
            o.action += std::string("\n") + ExplorerProbe::kWait;
        }
        o.after = ExplorerProbe::Capture(game.interpreter(), settings.mission);
        o.log = game.Take();
    } catch (const std::exception& e) {
        o.crashed = true;
        o.crash = std::string("crashed: the command threw: ") + e.what();
    }
    return o;
}

// An outcome that left the game as the state's restore had it says so instead of carrying the
// same snapshot again: about a third of them, and the search reads every line.
json OutcomeJson(const ExplorerJob::Outcome& o, bool same) {
    json j = {{"action", o.action}, {"crashed", o.crashed}, {"crash", o.crash}};
    if (!o.crashed) j.update({{"log", LogJson(o.log)}});
    if (!o.crashed && same) j["same"] = true;
    if (!o.crashed && !same) j["after"] = Binary(o.after);
    return j;
}

ExplorerJob::Outcome OutcomeFrom(const json& j, const ExplorerProbe::Snapshot& restored) {
    ExplorerJob::Outcome o;
    o.action = j.at("action").get<std::string>();
    o.crashed = j.at("crashed").get<bool>();
    o.crash = j.at("crash").get<std::string>();
    if (!o.crashed) {
        o.after = j.contains("same") ? restored : SnapshotFrom(j.at("after"));
        o.log = LogFrom(j.at("log"));
    }
    return o;
}

// One state: its restore, then each action. An action that changed nothing leaves the game to the
// next action without a restore; one that changed something is tried on a restore of its own, so
// that what follows from it never depends on the actions tried before it.
void Expand(const ExplorerJob::Settings& settings, const std::string& data, const ExplorerJob::Request& request, int out) {
    std::optional<Game> game;
    FreshErrors(settings.timeoutSeconds);
    ExplorerProbe::Snapshot restored;
    bool started = false;
    try {
        started = Restore(game, settings, data, request);
        restored = ExplorerProbe::Capture(game->interpreter(), settings.mission);
        Say(out, json{{"restored", Binary(restored)}, {"log", LogJson(game->Take())}});
    } catch (const std::exception& e) {
        Say(out, json{{"exception", e.what()}});
        started = false;
    }
    // Whether an action left the game as the state's restore had it, in everything a state is told
    // apart by and everything the player sees.
    const std::string restoredKey = restored.Key();
    // A save that rebuilds another state than the one asked for: the search decides whether that
    // one's actions are wanted (mostly it has them already).
    if (request.expect != 0 && ExplorerJob::KeyHash(restoredKey) != request.expect) started = false;
    auto unchanged = [&](const ExplorerJob::Outcome& o) {
        return !o.crashed && o.after.atRest == restored.atRest && o.after.lasting == restored.lasting &&
               o.after.Key() == restoredKey;
    };
    enum class Now { Fresh, Unchanged, Changed } at = Now::Fresh;  // the game against the state's restore
    static std::unordered_map<std::string, bool> changedBefore;  // by room and action
    for (size_t i = request.from; started && i < restored.actions.size(); ++i) {
        FreshErrors(settings.timeoutSeconds);
        ExplorerJob::Outcome o;
        bool sameAsRestored = false;
        try {
            auto restore = [&] {
                Restore(game, settings, data, request);
                game->Take();  // the restore's own log went with the state
                at = Now::Fresh;
            };
            // An action that changed the game when last tried in this room would most likely be
            // tried twice after others had the game (there, then on a restore): a restore first.
            bool& changer = changedBefore[restored.scene + "\n" + restored.actions[i]];
            if (at == Now::Changed || (at == Now::Unchanged && changer)) restore();
            const bool fresh = at == Now::Fresh;
            // Said first: a crash or a hang after other actions is tried again on a restore.
            Say(out, json{{"trying", fresh}});
            o = Try(*game, settings, restored.actions[i]);
            bool same = unchanged(o);
            if (!fresh && !same) {
                FreshErrors(settings.timeoutSeconds);  // the try that counts has the whole time and the error output
                restore();
                Say(out, json{{"trying", true}});
                o = Try(*game, settings, restored.actions[i]);
                same = unchanged(o);
            }
            at = same ? Now::Unchanged : Now::Changed;
            changer = !same;
            sameAsRestored = same;
        } catch (const std::exception& e) {
            o.action = restored.actions[i];
            o.crashed = true;
            o.crash = std::string("crashed: the restore threw: ") + e.what();
            at = Now::Changed;
        }
        Say(out, json{{"outcome", OutcomeJson(o, sameAsRestored)}});
    }
    alarm(0);
    Say(out, json{{"end", true}});
}

}  // namespace

std::uint64_t ExplorerJob::KeyHash(const std::string& key) {
    const std::uint64_t h = std::hash<std::string>{}(key);
    return h == 0 ? 1 : h;
}

bool ExplorerJob::InCatalogue(const std::string& mission) {
    return std::find(Missions::All.begin(), Missions::All.end(), mission) != Missions::All.end();
}

void ExplorerJob::Serve(const Settings& settings, const std::string& folder) {
    Engine::JsonFile::TrustKept();  // the assets were read before the fork and stand as they were
    const int errors = open((folder + kErrors).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (errors >= 0) {
        dup2(errors, STDERR_FILENO);
        close(errors);
    }
    const int in = open((folder + kRequests).c_str(), O_RDONLY);
    const int out = open((folder + kResults).c_str(), O_WRONLY);
    std::string pending;
    while (in >= 0 && out >= 0 && ExplorerPipe::ReadInto(in, pending))
        for (const std::string& line : ExplorerPipe::Lines(pending))
            Expand(settings, folder + kData, RequestFrom(json::parse(line)), out);
    _exit(0);
}

ExplorerJob::ExplorerJob(const Settings& settings, ExplorerLauncher& launcher, int id)
    : settings_(settings), launcher_(launcher), id_(id) {}

ExplorerJob::~ExplorerJob() {
    if (requests_ >= 0) close(requests_);  // the worker reads the end and ends
    if (results_ >= 0) close(results_);
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

bool ExplorerJob::Launch() {
    if (folder_.empty()) {
        char tmpl[] = "/tmp/paleharbor-explore-XXXXXX";
        if (!mkdtemp(tmpl)) return false;
        folder_ = tmpl;
        if (mkfifo((folder_ + kRequests).c_str(), 0600) != 0 || mkfifo((folder_ + kResults).c_str(), 0600) != 0) return false;
        // Held open both ways: a worker that ends leaves the pipes usable for the next one.
        requests_ = open((folder_ + kRequests).c_str(), O_RDWR);
        results_ = open((folder_ + kResults).c_str(), O_RDWR | O_NONBLOCK);
        if (requests_ < 0 || results_ < 0) return false;
        fcntl(requests_, F_SETPIPE_SZ, kPipeBytes);
    }
    running_ = launcher_.Send(id_, folder_);
    return running_;
}

bool ExplorerJob::Send() { return ExplorerPipe::WriteLine(requests_, RequestJson(request_).dump()); }

bool ExplorerJob::Begin(Request request) {
    request_ = std::move(request);
    result_ = {};
    restored_ = false;
    onRestore_ = true;
    pending_.clear();
    busy_ = (running_ || Launch()) && Send();
    return busy_;
}

std::optional<ExplorerJob::Result> ExplorerJob::Said(const std::string& message) {
    try {
        const json j = json::from_msgpack(message);
        if (j.contains("restored") && !restored_) {
            // A worker that goes on after another ended restores the state again: the first counts.
            result_.restored = SnapshotFrom(j.at("restored"));
            result_.log = LogFrom(j.at("log"));
            restored_ = true;
        } else if (j.contains("exception")) {
            result_.crashed = true;
            result_.crash = "crashed: the restore threw: " + j.at("exception").get<std::string>();
        } else if (j.contains("trying")) {
            onRestore_ = j.at("trying").get<bool>();
        } else if (j.contains("outcome")) {
            result_.outcomes.push_back(OutcomeFrom(j.at("outcome"), result_.restored));
        } else if (j.contains("end")) {
            busy_ = false;
            return std::move(result_);
        }
    } catch (const std::exception& e) {
        result_.crashed = true;
        result_.crash = std::string("crashed: the worker wrote what does not read: ") + e.what();
    }
    return std::nullopt;
}

std::optional<ExplorerJob::Result> ExplorerJob::Read() {
    std::optional<Result> done;
    std::vector<std::string> messages;
    while (results_ >= 0 && ExplorerPipe::ReadInto(results_, pending_)) {
        messages.clear();
        if (!ExplorerPipe::Messages(pending_, messages)) {
            // No length a worker writes: what follows cannot be told apart either.
            pending_.clear();
            if (!busy_) return std::nullopt;
            result_.crashed = true;
            result_.crash = "crashed: the worker wrote what does not read";
            busy_ = false;
            return std::move(result_);
        }
        for (const std::string& message : messages)
            if (auto r = Said(message)) done = std::move(r);
    }
    return done;
}

std::optional<ExplorerJob::Result> ExplorerJob::Ended(int status) {
    running_ = false;
    if (auto done = Read()) return done;
    if (!busy_) return std::nullopt;
    pending_.clear();
    const std::string how = HowItEnded(status, settings_.timeoutSeconds, folder_ + kErrors);
    const auto& actions = result_.restored.actions;
    const size_t at = result_.outcomes.size();
    if (!restored_ || at >= actions.size()) {
        result_.crashed = result_.crashed || !restored_;
        if (!restored_) result_.crash = how;
    } else if (!onRestore_) {
        // It ended after other actions had the game: the new worker tries it first, on a restore.
        request_.from = at;
        onRestore_ = true;
        if (Launch() && Send()) return std::nullopt;
    } else {
        Outcome o;
        o.action = actions[at];
        o.crashed = true;
        o.crash = how;
        result_.outcomes.push_back(std::move(o));
        // The state's other actions, in a new worker.
        request_.from = at + 1;
        if (request_.from < actions.size() && Launch() && Send()) return std::nullopt;
    }
    busy_ = false;
    return std::move(result_);
}

ExplorerJob::Result ExplorerJob::RunNow(Request request) {
    if (Begin(std::move(request)))
        while (launcher_.fd() >= 0) {
            pollfd p[2] = {{launcher_.fd(), POLLIN, 0}, {results_, POLLIN, 0}};
            poll(p, 2, 1000);
            if (auto r = Read()) return *r;
            if (p[0].revents)
                for (auto& [id, status] : launcher_.TakeEnded())
                    if (id == id_)
                    if (auto r = Ended(status)) return *r;
        }
    return Result::Crashed("no process for the restore");
}

}  // namespace App
