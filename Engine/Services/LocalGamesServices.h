#pragma once

#include <set>
#include <string>

#include "Engine/Services/CloudVariables.h"
#include "Engine/Services/IGamesServices.h"
#include "Engine/Services/MainThreadDispatcher.h"

namespace Engine {

class World;

// The games-services platform of play and tests. Its cloud is "games_services.json" in the data
// folder: the cloud variables with their write stamps and the unlocked achievements, shared by every
// World (installation) on that folder. A save merges this installation's copy and the file variable
// by variable, the later write winning in both; a load takes what the file wrote later.
// Sign-in always succeeds unless a test sets `signInSucceeds` to false.
class LocalGamesServices : public IGamesServices {
public:
    static constexpr const char* kFileName = "games_services.json";

    explicit LocalGamesServices(World& world);

    void Initialize(const GamesServicesSettings& settings) override;
    bool IsInitialized() const override { return initialized_; }
    void SignIn(bool allowAutoSignIn, std::function<void(bool)> done = {}) override;
    void SignOut() override;
    bool IsSignedIn() const override { return signedIn_; }
    int64_t GetCloudInt(const std::string& name) const override { return variables_.GetInt(name); }
    std::string GetCloudString(const std::string& name) const override { return variables_.GetString(name); }
    bool HasCloudValue(const std::string& name) const override { return variables_.IsWritten(name); }
    void SetCloudInt(const std::string& name, int64_t value) override { variables_.SetInt(name, value); }
    void SetCloudString(const std::string& name, const std::string& value) override {
        variables_.SetString(name, value);
    }
    void SaveCloud() override;
    void LoadCloud() override;
    void UnlockAchievement(const std::string& id, std::function<void(bool)> done = {}) override;
    void ShowAchievements() override;

    bool signInSucceeds = true;
    const std::set<std::string>& unlockedAchievements() const { return achievements_; }
    int achievementsOverlayCount() const { return overlayCount_; }
    const std::string& path() const { return path_; }

private:
    struct Cloud {
        CloudVariables variables;
        std::set<std::string> achievements;
        bool readable = true;  // false: a file that must not be written over
    };

    Cloud ReadCloud() const;  // empty when there is none; a malformed file is logged and set aside
    bool WriteCloud(const Cloud& cloud);
    bool CanUseCloud(const char* what) const;  // logs why not
    void CompleteSignIn(const std::function<void(bool)>& done);
    void LoadNow();

    DispatchChannel channel_;
    std::string path_;
    GamesServicesSettings settings_;
    bool initialized_ = false;
    bool signedIn_ = false;
    CloudVariables variables_;
    std::set<std::string> achievements_;
    int overlayCount_ = 0;
};

}  // namespace Engine
