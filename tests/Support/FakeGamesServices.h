#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Services/CloudVariables.h"
#include "Engine/Services/IGamesServices.h"
#include "Engine/Services/MainThreadDispatcher.h"

namespace Engine {
class World;
}

namespace TestSupport {

// A scripted games-services platform for game tests. It records every request as a line of `calls`
// and does nothing by itself: the test raises each platform event, which reaches the game through
// the dispatcher at the next frame, as the platform's own would.
class FakeGamesServices : public Engine::IGamesServices {
public:
    explicit FakeGamesServices(Engine::World& world);

    void Initialize(const Engine::GamesServicesSettings& settings) override;
    bool IsInitialized() const override { return initialized_; }
    void SignIn(bool allowAutoSignIn, std::function<void(bool)> done = {}) override;
    void SignOut() override { calls.push_back("SignOut"); }
    bool IsSignedIn() const override { return signedIn_; }
    int64_t GetCloudInt(const std::string& name) const override { return variables.GetInt(name); }
    std::string GetCloudString(const std::string& name) const override { return variables.GetString(name); }
    bool HasCloudValue(const std::string& name) const override { return variables.IsWritten(name); }
    void SetCloudInt(const std::string& name, int64_t value) override;
    void SetCloudString(const std::string& name, const std::string& value) override;
    void SaveCloud() override { calls.push_back("SaveCloud"); }
    void LoadCloud() override { calls.push_back("LoadCloud"); }
    void UnlockAchievement(const std::string& id, std::function<void(bool)> done = {}) override;
    void ShowAchievements() override { calls.push_back("ShowAchievements"); }

    // Platform events, each delivered at the next dispatch.
    void CompleteInitialize();
    void ChangeSignIn(bool signedIn);  // also answers the sign-ins asked for, with `signedIn`
    void FailSignIn();                 // sign-in-failed; the sign-ins asked for get false
    void CompleteSave(bool success);
    // Values from the cloud (integers and texts): written into `variables`, then new-cloud-values.
    void ArriveCloudValues(const std::map<std::string, nlohmann::json>& values);

    std::vector<std::string> calls;
    Engine::CloudVariables variables;
    bool unlocksSucceed = true;  // how unlock completions answer

private:
    void AnswerSignIns(bool result);

    Engine::DispatchChannel channel_;
    bool initialized_ = false;
    bool signedIn_ = false;
    std::vector<std::function<void(bool)>> signIns_;
};

}  // namespace TestSupport
