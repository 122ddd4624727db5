#include "App/Runner.h"

#include <algorithm>
#include <set>

#include "Engine/AppState.h"
#include "Engine/EngineLog.h"
#include "Engine/World.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Utils/MissionUtils.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Utils/Tools.h"

namespace App {

Runner::Runner(RunnerOptions options) : options_(std::move(options)) {
    Engine::WorldOptions wo;
    wo.assetsRoot = options_.assetsRoot;
    wo.dataDir = options_.dataDir;
    wo.echoLog = false;  // the runner shows log lines itself, between command outputs
    wo.settingsInMemory = options_.memoryStore;
    world_ = std::make_unique<Engine::World>(wo);
    world_->log().messageReceived().Subscribe([this](const std::string& text, const std::string&, Engine::LogType type) {
        if (type == Engine::LogType::Log && !options_.verbose) return;
        const char* label = type == Engine::LogType::Error ? "error" : type == Engine::LogType::Warning ? "warning" : "log";
        logLines_.push_back(std::string("! ") + label + ": " + text);
    });
    interpreter_ = std::make_unique<CommandInterpreter>(*world_);
}

Runner::~Runner() {
    interpreter_.reset();
    world_.reset();
}

void Runner::FlushLog(std::ostream& out) {
    for (auto& l : logLines_) out << l << "\n";
    logLines_.clear();
}

bool Runner::StrictFailure(std::ostream& out, const std::string& where) {
    if (!options_.strict || world_->log().missCount() == 0) return false;
    out << where << "strict: " << world_->log().missCount() << " lookup(s) found nothing:";
    for (auto& [what, n] : world_->log().misses()) out << " " << what << (n > 1 ? " x" + std::to_string(n) : "");
    out << "\n";
    return true;
}

bool Runner::Start(std::ostream& out) {
    std::string scene = options_.firstScene.empty() ? kFirstScene : options_.firstScene;
    if (!options_.mission.empty()) {
        auto rooms = Scenes::RoomsOf(options_.mission);
        if (rooms.empty()) {
            FlushLog(out);
            out << "cannot start: no mission \"" << options_.mission << "\"\n";
            return false;
        }
        // What the briefing's Play does on a save where the mission is unlocked: the last room played
        // in it, else its first room.
        MissionUtils::UnlockMission(options_.mission);
        Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, options_.mission);
        if (options_.firstScene.empty())
            scene = Tools::GetPrefString(PrefsKeys::LastScenePlayed).value_or(std::string(rooms.front()));
        if (scene.empty()) scene = rooms.front();
        LocalizationManager::Reload(options_.mission);
    }
    // A new save plays the first mission; its dialog script is loaded as entering a mission does.
    if (!Tools::GetPrefGlobalString(PrefsKeys::CurrentMission))
        Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, Missions::OilStation);
    if (!LocalizationManager::instance() || !LocalizationManager::instance()->script())
        LocalizationManager::Reload(Tools::GetCurrentMission());
    const bool ok = world_->LoadSceneNow(scene);
    if (ok) interpreter_->Settle();
    FlushLog(out);
    if (!ok) out << "cannot start: scene \"" << scene << "\" did not load\n";
    return ok;
}

int Runner::Play(std::istream& in, std::ostream& out, bool prompt) {
    if (!Start(out)) return 2;
    auto view = interpreter_->View();
    for (auto& l : view) out << l << "\n";
    std::string line;
    while (true) {
        if (prompt) out << "> " << std::flush;
        if (!std::getline(in, line)) break;
        auto result = interpreter_->Execute(line);
        FlushLog(out);
        if (!result.message.empty()) out << result.message << (result.message.back() == '\n' ? "" : "\n");
        for (auto& cue : result.cues) out << cue << "\n";
        if (result.quit || world_->app().quitRequested) break;
        // Show what changed: lines that went away and lines that came.
        auto now = interpreter_->View();
        std::multiset<std::string> before(view.begin(), view.end()), after(now.begin(), now.end());
        for (auto& l : view)
            if (!after.count(l)) out << "- " << l << "\n";
        for (auto& l : now)
            if (!before.count(l)) out << "+ " << l << "\n";
        view = std::move(now);
    }
    world_->SendApplicationQuit();
    FlushLog(out);
    return StrictFailure(out, "") ? 1 : 0;
}

int Runner::RunScript(std::istream& script, const std::string& name, std::ostream& out) {
    if (!Start(out)) return 2;
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        auto result = interpreter_->Execute(line);
        FlushLog(out);
        const std::string where = name + ":" + std::to_string(number) + ": ";
        if (!result.ok) {
            out << where << line << "\n" << where << result.message << "\n";
            return 1;
        }
        if (!result.message.empty()) out << result.message << (result.message.back() == '\n' ? "" : "\n");
        if (StrictFailure(out, where)) return 1;
        if (result.quit || world_->app().quitRequested) break;
    }
    world_->SendApplicationQuit();
    FlushLog(out);
    return 0;
}

}  // namespace App
