/*
 * Plays the games-services platform under the test's control. Requests are logged and cloud values
 * written at once, while platform events travel through the dispatch channel. Sign-in callbacks
 * wait in a list until ChangeSignIn or FailSignIn answers them all together.
 */
#include "tests/Support/FakeGamesServices.h"

#include "Engine/World.h"

namespace TestSupport {

FakeGamesServices::FakeGamesServices(Engine::World& world) : channel_(world.Service<Engine::MainThreadDispatcher>()) {}

void FakeGamesServices::Initialize(const Engine::GamesServicesSettings& s) {
    calls.push_back("Initialize cloudSave=" + std::to_string(s.cloudSave) + " autoSignIn=" +
                    std::to_string(s.autoSignIn) + " autoCloudLoad=" + std::to_string(s.autoCloudLoad));
    initialized_ = true;
}

void FakeGamesServices::SignIn(bool allowAutoSignIn, std::function<void(bool)> done) {
    calls.push_back("SignIn allowAutoSignIn=" + std::to_string(allowAutoSignIn));
    if (done) signIns_.push_back(std::move(done));
}

void FakeGamesServices::SetCloudInt(const std::string& name, int64_t value) {
    calls.push_back("SetCloudInt " + name + " " + std::to_string(value));
    variables.SetInt(name, value);
}

void FakeGamesServices::SetCloudString(const std::string& name, const std::string& value) {
    calls.push_back("SetCloudString " + name + " " + value);
    variables.SetString(name, value);
}

void FakeGamesServices::UnlockAchievement(const std::string& id, std::function<void(bool)> done) {
    calls.push_back("UnlockAchievement " + id);
    // The answer is fixed at the time of the request, so a later change of `unlocksSucceed` does
    // not affect one already queued.
    if (done) channel_.Post([done = std::move(done), ok = unlocksSucceed] { done(ok); });
}

void FakeGamesServices::CompleteInitialize() {
    channel_.Post([this] { initializeComplete_.Raise(); });
}

void FakeGamesServices::AnswerSignIns(bool result) {
    // The list is emptied before the callbacks run, so one that calls SignIn again joins a fresh
    // list and waits for the next answer.
    for (auto& done : std::exchange(signIns_, {})) done(result);
}

void FakeGamesServices::ChangeSignIn(bool signedIn) {
    channel_.Post([this, signedIn] {
        // The event is raised on a real change only: a second ChangeSignIn(true) stays silent but
        // still answers the waiting sign-ins. The state is set first, so listeners read the new
        // one.
        const bool changed = signedIn_ != signedIn;
        signedIn_ = signedIn;
        if (changed) signedInChanged_.Raise(signedIn);
        AnswerSignIns(signedIn);
    });
}

void FakeGamesServices::FailSignIn() {
    channel_.Post([this] {
        signInFailed_.Raise();
        AnswerSignIns(false);
    });
}

void FakeGamesServices::CompleteSave(bool success) {
    channel_.Post([this, success] { cloudSaveComplete_.Raise(success); });
}

void FakeGamesServices::ArriveCloudValues(const std::map<std::string, nlohmann::json>& values) {
    channel_.Post([this, values] {
        std::vector<std::string> names;
        for (auto& [name, value] : values) {
            // Anything but an integer has to be a text, because get<std::string> throws for other
            // JSON types, such as 2.5 or true.
            const bool written = value.is_number_integer() ? variables.SetInt(name, value.get<int64_t>())
                                                           : variables.SetString(name, value.get<std::string>());
            if (written) names.push_back(name);
        }
        // Raised even when no value was written, then with an empty list.
        newCloudValues_.Raise(names);
    });
}

}  // namespace TestSupport
