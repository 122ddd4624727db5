#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Event.h"

namespace Engine {

struct GamesServicesSettings {
    bool cloudSave = true;
    bool autoSignIn = true;     // sign in as part of initialising
    bool autoCloudLoad = true;  // load the cloud variables on every sign-in
};

// The games-services platform client: sign-in, achievements and the cloud variables.
// Its events and completions reach the game on the main thread, in a later frame phase than the
// request that caused them (see MainThreadDispatcher), never from inside the request.
class IGamesServices {
public:
    virtual ~IGamesServices() = default;

    virtual void Initialize(const GamesServicesSettings& settings) = 0;
    virtual bool IsInitialized() const = 0;

    // `allowAutoSignIn`: the player agrees to be signed in automatically from now on.
    virtual void SignIn(bool allowAutoSignIn, std::function<void(bool)> done = {}) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;

    // Cloud variables: reads and writes of this installation's copy; SaveCloud uploads it.
    virtual int64_t GetCloudInt(const std::string& name) const = 0;
    virtual std::string GetCloudString(const std::string& name) const = 0;
    // Whether the variable holds a value of its type that some installation wrote, rather than its
    // default because nothing (or nothing well-formed) arrived.
    virtual bool HasCloudValue(const std::string& name) const {
        (void)name;
        return true;
    }
    virtual void SetCloudInt(const std::string& name, int64_t value) = 0;
    virtual void SetCloudString(const std::string& name, const std::string& value) = 0;
    virtual void SaveCloud() = 0;
    virtual void LoadCloud() = 0;

    virtual void UnlockAchievement(const std::string& id, std::function<void(bool)> done = {}) = 0;
    virtual void ShowAchievements() = 0;

    Event<>& initializeComplete() { return initializeComplete_; }
    // After every cloud load (also when nothing changed): the names of the variables that changed.
    Event<const std::vector<std::string>&>& newCloudValues() { return newCloudValues_; }
    Event<bool>& cloudSaveComplete() { return cloudSaveComplete_; }
    Event<bool>& signedInChanged() { return signedInChanged_; }
    Event<>& signInFailed() { return signInFailed_; }

protected:
    Event<> initializeComplete_;
    Event<const std::vector<std::string>&> newCloudValues_;
    Event<bool> cloudSaveComplete_;
    Event<bool> signedInChanged_;
    Event<> signInFailed_;
};

}  // namespace Engine
