/*
 * Keeps one persistent object that connects the game to the remote configuration, cloud save and
 * analytics services. The instance that wins the claim in Awake loads the built-in defaults,
 * subscribes to the cloud events, and then starts the games service and a configuration fetch.
 * From then on the getters read straight from the service, so a value can change once a fetch is
 * activated. Arriving cloud data is merged into the local preferences until one arrival has been
 * settled, which the "CloudLoaded" preference records.
 */
#include "Scripts/Singletons/RemoteConfigManager.h"

#include "Engine/Services/Services.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Singletons/PersistentInstance.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/RemoteConfigParams.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/Log.h"

ENGINE_REGISTER_COMPONENT(RemoteConfigManager);

Engine::Ref<RemoteConfigManager> RemoteConfigManager::instance_;

void RemoteConfigManager::Describe(Engine::TypeInfo& t) {
    t.Operation("Run", &RemoteConfigManager::Run);
    t.Operation("ShowReview", &RemoteConfigManager::ShowReview);
}

RemoteConfigManager* RemoteConfigManager::Instance() {
    return PersistentInstance::Find(instance_, "RemoteConfigManager");
}

std::vector<std::pair<std::string, Engine::RemoteConfigValue>> RemoteConfigManager::DefaultValues() {
    using P = RemoteConfigParams;
    // Widens the int constants to int64_t, the type GetIntRemoteConfigParameter reads them back in
    // through GetInt64.
    auto integer = [](int v) { return Engine::RemoteConfigValue{static_cast<int64_t>(v)}; };
    return {
        {P::SceneLoaderWait, integer(General::SceneLoaderWait)},
        {P::SceneLoaderTimeTrigger, integer(General::SceneLoaderTimeTrigger)},
        {P::AdsTimeScenes, integer(General::AdsTimeScenes)},
        {P::AdsTimeLose, integer(General::AdsTimeLose)},
        {P::AmusementParkEnabled, General::AmusementParkEnabled},
        {P::AmusementParkDate, General::AmusementParkDate},
        {P::RocketryEnabled, General::RocketryEnabled},
        {P::RocketryDate, General::RocketryDate},
        {P::BankEnabled, General::BankEnabled},
        {P::BankDate, General::BankDate},
        {P::WithCollectables, true},
    };
}

void RemoteConfigManager::Awake() {
    // A duplicate must stop here: its object is already marked for destruction, and going on would
    // subscribe it and initialize the services a second time.
    if (!PersistentInstance::Claim(instance_, this)) return;
    Initialize();
}

void RemoteConfigManager::Initialize() {
    defaults_.clear();
    for (auto& [key, value] : DefaultValues()) defaults_[key] = value;

    const bool autoLogin = Tools::GetPrefGlobalBool("AutoLogin", true);
    auto& games = Engine::Services::Games();
    using M = RemoteConfigManager;
    // The handlers are attached before Initialize is called, so an event raised during that call
    // still reaches them. The ids are kept because unsubscribing needs them.
    initializeSubscription_ = games.initializeComplete().Subscribe(Engine::Bind(this, &M::CloudInitializeComplete));
    cloudValuesSubscription_ = games.newCloudValues().Subscribe(Engine::Bind(this, &M::OnNewCloudValues));
    cloudSaveSubscription_ = games.cloudSaveComplete().Subscribe(Engine::Bind(this, &M::OnCloudSaveComplete));
    games.Initialize({.cloudSave = true, .autoSignIn = autoLogin, .autoCloudLoad = true});

    auto& remote = Engine::Services::RemoteConfig();
    // Set before the fetch starts, so a parameter read while it is still running has its built-in
    // value to fall back on.
    remote.SetDefaults(defaults_);
    // Whatever the fetch's outcome, activate: a failed fetch leaves the last values active.
    remote.Fetch(0.0, [](Engine::IRemoteConfig::FetchStatus) { Engine::Services::RemoteConfig().Activate(); });
}

void RemoteConfigManager::OnDestroy() {
    // A duplicate turned away in Awake also ends up here; it never subscribed, so it has nothing
    // to release.
    if (instance_.Get() != this) return;
    auto& games = Engine::Services::Games();
    games.initializeComplete().Unsubscribe(initializeSubscription_);
    games.newCloudValues().Unsubscribe(cloudValuesSubscription_);
    games.cloudSaveComplete().Unsubscribe(cloudSaveSubscription_);
}

void RemoteConfigManager::CloudInitializeComplete() {
    // Serves one completion only. The exchange leaves 0 in the member, so OnDestroy does not
    // present the used id again.
    Engine::Services::Games().initializeComplete().Unsubscribe(std::exchange(initializeSubscription_, 0));
}

std::string RemoteConfigManager::GetStringRemoteConfigParameter(const std::string& pParameter) const {
    return Engine::Services::RemoteConfig().GetString(pParameter);
}

bool RemoteConfigManager::GetBoolRemoteConfigParameter(const std::string& pParameter) const {
    return Engine::Services::RemoteConfig().GetBool(pParameter);
}

int RemoteConfigManager::GetIntRemoteConfigParameter(const std::string& pParameter) const {
    // Narrows to int, so a parameter has to fit that range. Negative values pass through: a -1 for
    // SceneLoaderTimeTrigger reaches HUD::TriggerDelayedLoaderScene intact and keeps its timer
    // from starting.
    return static_cast<int>(Engine::Services::RemoteConfig().GetInt64(pParameter));
}

float RemoteConfigManager::GetFloatRemoteConfigParameter(const std::string& pParameter) const {
    return static_cast<float>(Engine::Services::RemoteConfig().GetDouble(pParameter));
}

void RemoteConfigManager::LogAnalyticsEvent(const std::string& event, const std::string& parameterName,
                                            const std::string& parameterValue) {
    Engine::Services::Analytics().LogEvent(event, parameterName, parameterValue);
}

void RemoteConfigManager::LogAnalyticsEvent(const std::string& event) { Engine::Services::Analytics().LogEvent(event); }

void RemoteConfigManager::OnNewCloudValues(const std::vector<std::string>&) {
    // Once an arrival has been settled, later ones are ignored, so the cloud copy cannot overwrite
    // what the player has done here since.
    if (Tools::GetPrefGlobalBool("CloudLoaded", false)) return;
    // The language in force: the stored one, else the device's.
    const std::string languageBefore = Tools::GetPrefGlobalString("CurrentLanguage", LocalizationManager::GetDefaultLang());

    auto& games = Engine::Services::Games();
    const std::string copy = games.GetCloudString("prefs");
    if (!copy.empty()) {
        // A copy that does not import is tried again at the next arrival; its coins belong with it.
        if (!Tools::ImportPrefs(copy)) return;
        // A count that did not arrive as one (malformed, beyond range) leaves the copy's own.
        const int64_t coins = games.GetCloudInt("coins");
        // The number alone cannot tell a missing key from a real count, hence the separate
        // presence check. The range check comes before the cast to int, and the write comes after
        // the import so that this count replaces the one in the copy.
        if (games.HasCloudValue("coins") && Tools::IsCoinCount(coins))
            Tools::SetPrefGlobalInt("Coins", static_cast<int>(coins));
        else
            Zeph::Log::Warning(Zeph::LogTag::PREFS, "[RemoteConfigManager.OnNewCloudValues]", "coins", "not a coin count");
    }
    // With no copy the cloud holds nothing of ours: this installation's store, coins included, stands.
    Tools::SetPrefGlobalBool("CloudLoaded", true);

    // Read with the same fallback as before the import, so only a real change counts: with nothing
    // stored on an "en" device, a copy carrying "fr" triggers the reload, while one carrying "en"
    // does not.
    const std::string languageAfter = Tools::GetPrefGlobalString("CurrentLanguage", LocalizationManager::GetDefaultLang());
    if (languageAfter != languageBefore) {
        // Matters when the import left no stored language: the device's default is then written
        // down before the texts are reloaded.
        Tools::SetPrefGlobalString("CurrentLanguage", languageAfter);
        LocalizationManager::ReloadLocalizedText();
        Zeph::Log::Info(Zeph::LogTag::PREFS, "[RemoteConfigManager.OnNewCloudValues]", "language", languageAfter);
    }
}
