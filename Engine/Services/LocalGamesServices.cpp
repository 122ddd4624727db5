/*
 * Plays the games-services platform with one JSON file as the cloud. Loads, saves and unlocks each
 * read that file afresh into a Cloud and merge it with variables_ and achievements_, this
 * installation's copy in memory. Cloud loads and saves need Initialize, a sign-in and the
 * cloudSave setting. File work for saves and unlocks happens inside the request, while events and
 * completions are posted to channel_.
 */
#include "Engine/Services/LocalGamesServices.h"

#include <filesystem>

#include "Engine/Debug.h"
#include "Engine/Services/ServiceFile.h"
#include "Engine/World.h"

namespace Engine {

LocalGamesServices::LocalGamesServices(World& world)
    : channel_(world.Service<MainThreadDispatcher>()),
      path_(ServiceFile::InDataFolder(world.options().dataDir, kFileName)) {}

void LocalGamesServices::Initialize(const GamesServicesSettings& settings) {
    if (initialized_) {
        Debug::LogWarning("games services: already initialised");
        return;
    }
    initialized_ = true;
    settings_ = settings;
    channel_.Post([this] { initializeComplete_.Raise(); });
    // This sign-in has no completion to call, so its outcome shows only in signedInChanged_ or
    // signInFailed_.
    if (settings_.autoSignIn) channel_.Post([this] { CompleteSignIn({}); });
}

void LocalGamesServices::SignIn(bool, std::function<void(bool)> done) {
    if (!initialized_) {
        Debug::LogWarning("games services: sign-in asked for before initialising");
        if (done) channel_.Post([done] { done(false); });
        return;
    }
    channel_.Post([this, done = std::move(done)] { CompleteSignIn(done); });
}

void LocalGamesServices::CompleteSignIn(const std::function<void(bool)>& done) {
    // Judged when the post runs: of two sign-ins waiting together, the second finds signedIn_ set,
    // answers true, and neither raises the event nor loads again.
    if (signedIn_) {
        if (done) done(true);
        return;
    }
    if (!signInSucceeds) {
        signInFailed_.Raise();
        if (done) done(false);
        return;
    }
    signedIn_ = true;
    signedInChanged_.Raise(true);
    if (done) done(true);
    // Comes last, so the game hears of the sign-in before newCloudValues_. LoadNow is called
    // directly because this already runs in a posted step.
    if (settings_.cloudSave && settings_.autoCloudLoad) LoadNow();
}

void LocalGamesServices::SignOut() {
    channel_.Post([this] {
        // Checked in the post, since a sign-in asked for earlier may still be waiting at the time
        // of the request.
        if (!signedIn_) return;
        signedIn_ = false;
        signedInChanged_.Raise(false);
    });
}

bool LocalGamesServices::CanUseCloud(const char* what) const {
    if (initialized_ && settings_.cloudSave && signedIn_) return true;
    Debug::Log(std::string("games services: ") + what + " skipped: " +
               (!initialized_ ? "not initialised" : !settings_.cloudSave ? "cloud save is off" : "not signed in"));
    return false;
}

void LocalGamesServices::SaveCloud() {
    if (!CanUseCloud("cloud save")) {
        // A refused save still answers, with false; a refused load only leaves a log line.
        channel_.Post([this] { cloudSaveComplete_.Raise(false); });
        return;
    }
    // Written now, so that a save just before quitting is kept; only the completion waits.
    Cloud cloud = ReadCloud();
    // Merging both ways gives each side the later writes. If the file has coins 25 at stamp 200
    // and this copy has coins 30 at stamp 100 and prefs at stamp 300, this copy takes the 25 and
    // the file gets the prefs.
    auto changed = variables_.TakeNewer(cloud.variables);
    cloud.variables.TakeNewer(variables_);
    // Achievements have no stamps and are joined instead, so an unlock known to either side
    // survives.
    cloud.achievements.insert(achievements_.begin(), achievements_.end());
    achievements_ = cloud.achievements;
    const bool ok = WriteCloud(cloud);
    channel_.Post([this, ok] { cloudSaveComplete_.Raise(ok); });
    // The merge may have brought in values from the file, and the game must hear of them. Unlike
    // LoadNow, which raises the event even with an empty list, a save stays quiet when nothing
    // changed.
    if (!changed.empty()) channel_.Post([this, changed] { newCloudValues_.Raise(changed); });
}

void LocalGamesServices::LoadCloud() {
    if (!CanUseCloud("cloud load")) return;
    channel_.Post([this] { LoadNow(); });
}

void LocalGamesServices::LoadNow() {
    Cloud cloud = ReadCloud();
    auto changed = variables_.TakeNewer(cloud.variables);
    achievements_.insert(cloud.achievements.begin(), cloud.achievements.end());
    newCloudValues_.Raise(changed);
}

void LocalGamesServices::UnlockAchievement(const std::string& id, std::function<void(bool)> done) {
    bool ok = false;
    if (!signedIn_) {
        Debug::Log("games services: achievement \"" + id + "\" not unlocked: not signed in");
    } else {
        // Read first so that the ids and variables already in the file are written back with the
        // new id. Variables set here but not yet saved are not uploaded by an unlock.
        Cloud cloud = ReadCloud();
        cloud.achievements.insert(id);
        ok = WriteCloud(cloud);
        // Memory follows only a successful write; otherwise a later save would upload an unlock
        // that was answered with false.
        if (ok) achievements_.insert(cloud.achievements.begin(), cloud.achievements.end());
    }
    if (done) channel_.Post([done = std::move(done), ok] { done(ok); });
}

void LocalGamesServices::ShowAchievements() {
    if (!signedIn_) {
        Debug::Log("games services: achievements overlay not shown: not signed in");
        return;
    }
    ++overlayCount_;
    Debug::Log("games services: achievements overlay shown");
}

LocalGamesServices::Cloud LocalGamesServices::ReadCloud() const {
    Cloud cloud;
    auto file = ServiceFile::Read(path_);
    // No file yet simply means an empty cloud, and nothing is logged here.
    if (file.status == ServiceFile::Status::Missing) return cloud;
    if (file.status == ServiceFile::Status::Unreadable) {
        // Nothing says it is bad: left alone, and not written over while it cannot be read.
        cloud.readable = false;
        Debug::LogError(file.error + "; the cloud is left as it is");
        return cloud;
    }
    const bool shaped = file.status == ServiceFile::Status::Read && file.value.is_object();
    if (!shaped) {
        // Set aside rather than overwritten by the next save, so that nothing is lost unseen.
        const std::string aside = ServiceFile::SetAside(path_);
        // An empty name means the file could not be moved and is still in place. Marking the cloud
        // unreadable then makes WriteCloud refuse, so the file is not overwritten.
        cloud.readable = !aside.empty();
        Debug::LogError((file.error.empty() ? path_ + ": not a JSON object" : file.error) +
                        (aside.empty() ? "; left as it is" : "; set aside as " + aside) + ", the cloud starts empty");
        return cloud;
    }
    if (file.value.contains("variables")) cloud.variables.ReadJson(file.value["variables"], path_ + ": /variables");
    const nlohmann::json ids = file.value.value("achievements", nlohmann::json::array());
    if (!ids.is_array()) Debug::LogError(path_ + ": /achievements: must be a list of achievement ids");
    // Anything but a list has been logged and counts as empty here, and a bad id is skipped by
    // itself, so the variables and the other ids are kept.
    for (auto& id : ids.is_array() ? ids : nlohmann::json::array()) {
        if (id.is_string())
            cloud.achievements.insert(id.get<std::string>());
        else
            Debug::LogError(path_ + ": /achievements: an achievement id must be a text");
    }
    return cloud;
}

bool LocalGamesServices::WriteCloud(const Cloud& cloud) {
    if (!cloud.readable) return false;  // logged as it was read
    // Both keys are written even when there is nothing under them.
    nlohmann::json out = {{"variables", cloud.variables.ToJson()}, {"achievements", cloud.achievements}};
    return ServiceFile::Replace(path_, ServiceFile::Dump(out, 2));
}

}  // namespace Engine
