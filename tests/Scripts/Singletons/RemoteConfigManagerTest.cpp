/*
 * Drives RemoteConfigManager against fake games, remote-config and analytics services that record
 * the calls made to them and deliver results on demand. A test puts local prefs in place, gets the
 * manager, lets a fake complete a fetch or deliver cloud values, and runs Step() before it looks
 * at the outcome. The cloud tests build the foreign copy in the same prefs store that later
 * receives it, so the order of building, wiping and setting local values matters. The CloudLoaded
 * pref records that the cloud copy has been dealt with.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/AppState.h"
#include "Engine/GameObject.h"
#include "Engine/Services/ServiceRegistry.h"
#include "Engine/Services/Services.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/Prefs.h"
#include "tests/Support/FakeAnalytics.h"
#include "tests/Support/FakeGamesServices.h"
#include "tests/Support/FakeRemoteConfig.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using FetchStatus = Engine::IRemoteConfig::FetchStatus;
using Calls = std::vector<std::string>;

// The manager on scripted platform services, made as the main menu's start-up makes it.
class RemoteConfigManagerTest : public ZephTest::StoreFixture {
protected:
    // The registry owns the fakes and the fixture keeps plain pointers to them. They are
    // registered before a test first calls Manager(), because that call is what sends Initialize,
    // SetDefaults and Fetch to the services.
    void SetUp() override {
        StoreFixture::SetUp();
        auto& registry = Engine::Services::Registry();
        games = &registry.Use(std::make_unique<TestSupport::FakeGamesServices>(world()));
        remote = &registry.Use(std::make_unique<TestSupport::FakeRemoteConfig>(world()));
        analytics = &registry.Use(std::make_unique<TestSupport::FakeAnalytics>(world()));
    }

    RemoteConfigManager* Manager() { return RemoteConfigManager::Instance(); }

    // A cloud copy of a store holding `coins` and the language `language`, made in this World
    // and then wiped, as another installation's copy would arrive.
    std::string CloudCopyOfAnotherInstallation(int coins, const std::string& language) {
        Tools::SetPrefGlobalInt("Coins", coins);
        Tools::SetPrefGlobalString("CurrentLanguage", language);
        Tools::SetPrefBool("BarrelOpened", true);
        const std::string copy = Tools::ExportPrefs();
        // Wiping comes after the export, since the copy is taken from the same store. It also
        // removes the caller's own prefs, so local coins have to be set after this call.
        Tools::DeleteAll();
        return copy;
    }

    TestSupport::FakeGamesServices* games = nullptr;
    TestSupport::FakeRemoteConfig* remote = nullptr;
    TestSupport::FakeAnalytics* analytics = nullptr;
};

TEST_F(RemoteConfigManagerTest, StartsTheServicesOnceAndStaysAcrossScenes) {
    // Set before the manager exists, because sign-in is decided during start-up: false here shows
    // as autoSignIn=0 in the Initialize call.
    Tools::SetPrefGlobalBool("AutoLogin", false);
    RemoteConfigManager* manager = Manager();
    EXPECT_EQ(Manager(), manager);
    EXPECT_EQ(games->calls, (Calls{"Initialize cloudSave=1 autoSignIn=0 autoCloudLoad=1"}));
    EXPECT_EQ(remote->calls, (Calls{"SetDefaults 11", "Fetch 0"}));

    // A second manager brought by a scene gives way to the live one.
    Engine::GameObject::Create("Another")->AddComponent<RemoteConfigManager>();
    Step();
    EXPECT_EQ(Engine::GameObject::FindObjectOfType<RemoteConfigManager>(), manager);
    EXPECT_EQ(games->calls.size(), 1u);
}

TEST_F(RemoteConfigManagerTest, RemoteValuesAreTheDefaultsUntilActivatedThenTheOverrides) {
    RemoteConfigManager* m = Manager();
    EXPECT_EQ(m->GetIntRemoteConfigParameter("AdsTimeScenes"), 240);
    EXPECT_EQ(m->GetIntRemoteConfigParameter("SceneLoaderTimeTrigger"), 60);
    EXPECT_TRUE(m->GetBoolRemoteConfigParameter("WithCollectables"));
    EXPECT_FALSE(m->GetBoolRemoteConfigParameter("BankEnabled"));
    EXPECT_EQ(m->GetStringRemoteConfigParameter("BankDate"), "2022-10-07 15:00:00");

    // The fake server holds text, and the typed getters turn it into values: "120" reads as 120
    // and "false" as false. The negative -1 comes through as a value and does not fall back to the
    // default 60.
    remote->remote = {{"AdsTimeScenes", "120"}, {"WithCollectables", "false"}, {"SceneLoaderTimeTrigger", "-1"}};
    remote->CompleteFetch(FetchStatus::Succeeded);
    Step();
    EXPECT_EQ(remote->calls.back(), "Activate") << "a completed fetch is activated";
    EXPECT_EQ(m->GetIntRemoteConfigParameter("AdsTimeScenes"), 240) << "fetched is not active yet";

    remote->CompleteActivate();
    Step();
    EXPECT_EQ(m->GetIntRemoteConfigParameter("AdsTimeScenes"), 120);
    EXPECT_EQ(m->GetIntRemoteConfigParameter("SceneLoaderTimeTrigger"), -1);
    EXPECT_FALSE(m->GetBoolRemoteConfigParameter("WithCollectables"));
    EXPECT_EQ(m->GetIntRemoteConfigParameter("AdsTimeLose"), 25) << "keys the server lacks keep their defaults";
}

TEST_F(RemoteConfigManagerTest, AFailedFetchIsActivatedAllTheSameAndKeepsTheDefaults) {
    RemoteConfigManager* m = Manager();
    remote->remote = {{"AdsTimeScenes", "5"}};
    // Although the fake holds "5" for the key, a failed fetch brings nothing to activate, so 240
    // survives the activation.
    remote->CompleteFetch(FetchStatus::Failed);
    Step();
    EXPECT_EQ(remote->calls.back(), "Activate");
    remote->CompleteActivate();
    Step();
    EXPECT_EQ(m->GetIntRemoteConfigParameter("AdsTimeScenes"), 240);
}

TEST_F(RemoteConfigManagerTest, AnalyticsGoThroughTheManager) {
    // No Manager() call comes first: the Tools helpers have to reach the analytics service on
    // their own.
    Tools::LogAnalyticsEvent("ShopModal", "Status", "Open");
    Tools::LogAnalyticsEvent("Banner_Exit");
    Manager()->LogAnalyticsEvent("Direct");
    EXPECT_EQ(analytics->lines, (Calls{"ShopModal Status=Open", "Banner_Exit", "Direct"}));
}

TEST_F(RemoteConfigManagerTest, TheCloudCopyIsImportedOnceWithItsCoinsAndLanguage) {
    const std::string copy = CloudCopyOfAnotherInstallation(37, "fr");
    Tools::SetPrefGlobalInt("Coins", 3);
    Manager();
    games->ArriveCloudValues({{"prefs", copy}, {"coins", 37}});
    Step();
    EXPECT_TRUE(Tools::GetPrefGlobalBool("CloudLoaded", false));
    EXPECT_EQ(Tools::GetCoins(), 37);
    EXPECT_TRUE(Tools::GetPrefBool("BarrelOpened"));
    EXPECT_EQ(Tools::GetPrefGlobalString("CurrentLanguage", ""), "fr");

    // Later arrivals change nothing, whatever they bring.
    Tools::SetPrefGlobalInt("Coins", 40);
    // Both prefs now differ from what the import wrote, so a repeated import would show: the coins
    // would turn from 40 to 99 or the barrel would be open again.
    Tools::SetPrefBool("BarrelOpened", false);
    games->ArriveCloudValues({{"coins", 99}});
    Step();
    EXPECT_EQ(Tools::GetCoins(), 40);
    EXPECT_FALSE(Tools::GetPrefBool("BarrelOpened"));
}

TEST_F(RemoteConfigManagerTest, ACopyInAnotherLanguageThanTheOneInForceReloadsTheTexts) {
    WriteTemplate("en/generic_values", "{\"items\": [{\"key\": \"Loading\", \"value\": \"Loading\"}]}");
    WriteTemplate("fr/generic_values", "{\"items\": [{\"key\": \"Loading\", \"value\": \"Chargement\"}]}");
    struct Case {
        const char* device;  // no language stored: the device's is in force
        const char* copied;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"English", "fr", "Chargement"},
        {"French", "en", "Loading"},
        {"French", "fr", "Chargement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " device, copy in " + c.copied);
        const std::string copy = CloudCopyOfAnotherInstallation(5, c.copied);
        // The wipe after the export left no CurrentLanguage, so the reload below picks the
        // device's language; without it the texts of the previous case could still be loaded.
        world().app().systemLanguage = c.device;
        LocalizationManager::ReloadLocalizedText();  // the texts a player sees before the import
        Manager();
        games->ArriveCloudValues({{"prefs", copy}, {"coins", 5}});
        Step();
        EXPECT_EQ(Tools::GetString("Loading"), c.shown);
        // Clears CloudLoaded and the imported language, so the next case builds its copy from an
        // empty store.
        Tools::DeleteAll();
    }
}

TEST_F(RemoteConfigManagerTest, AnUnreadableCopyChangesNothingAndIsTriedAgain) {
    Tools::SetPrefGlobalInt("Coins", 3);
    Manager();
    games->ArriveCloudValues({{"prefs", "not a cloud copy"}, {"coins", 50}});
    Step();
    EXPECT_FALSE(Tools::GetPrefGlobalBool("CloudLoaded", false));
    EXPECT_EQ(Tools::GetCoins(), 3) << "the coins of a copy that did not import are not taken";

    // Building the copy wipes the store, so the 3 local coins are set again; 21 can then only come
    // from the new arrival. The same manager takes it, because CloudLoaded was left false.
    const std::string copy = CloudCopyOfAnotherInstallation(21, "en");
    Tools::SetPrefGlobalInt("Coins", 3);
    games->ArriveCloudValues({{"prefs", copy}, {"coins", 21}});
    Step();
    EXPECT_TRUE(Tools::GetPrefGlobalBool("CloudLoaded", false));
    EXPECT_EQ(Tools::GetCoins(), 21);
}

TEST_F(RemoteConfigManagerTest, WithNoCopyInTheCloudTheLocalStoreStands) {
    Tools::SetPrefGlobalInt("Coins", 4);
    Tools::SetPrefBool("BarrelOpened", true);
    Manager();
    games->ArriveCloudValues({});
    Step();
    EXPECT_TRUE(Tools::GetPrefGlobalBool("CloudLoaded", false)) << "nothing to import: done";
    EXPECT_EQ(Tools::GetCoins(), 4) << "not the cloud's default 10";
    EXPECT_TRUE(Tools::GetPrefBool("BarrelOpened"));
}

TEST_F(RemoteConfigManagerTest, CloudCoinsThatAreNoCoinCountLeaveTheCopysOwn) {
    const std::string copy = CloudCopyOfAnotherInstallation(37, "fr");
    Manager();
    // Malformed (never arrives as an integer), beyond the int range either way.
    for (const nlohmann::json& coins :
         {nlohmann::json("lots"), nlohmann::json(int64_t{1} << 31), nlohmann::json(-(int64_t{1} << 31) - 1)}) {
        // The two large counts lie just outside the int limits: 2147483648 is one above the
        // maximum and -2147483649 one below the minimum. Cut to 32 bits, the first would turn into
        // -2147483648 coins.
        SCOPED_TRACE(coins.dump());
        Tools::SetPrefGlobalInt("Coins", 3);
        // Reopens the import for the next value; with the flag still set, the second and third
        // arrivals would be ignored and the coins would stay at 3.
        Tools::DeletePrefsGlobalKey("CloudLoaded");
        games->ArriveCloudValues({{"prefs", copy}, {"coins", coins}});
        Step();
        EXPECT_TRUE(Tools::GetPrefGlobalBool("CloudLoaded", false));
        EXPECT_EQ(Tools::GetCoins(), 37) << "not the default 10, nor a wrapped count";
    }
}

}  // namespace
