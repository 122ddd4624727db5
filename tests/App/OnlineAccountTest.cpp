#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/CommandInterpreter.h"
#include "App/Runner.h"
#include "Engine/World.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Model/VeldrinsUser.h"
#include "Scripts/UI/EmailConfirmationModal.h"
#include "Scripts/UI/MenuController.h"
#include "Zeph/NetSettings.h"
#include "Zeph/ZephInit.h"
#include "tests/App/GameRunnerFixture.h"
#include "tests/Zeph/Net/OnlineServer.h"

namespace {

constexpr const char* kAddress = "mira@example.com";

// The e-mail account through the headless runner, against the server stand-in: one runner per
// device (each with a data folder of its own), one at a time.
class OnlineAccountTest : public AppTest::GameRunnerFixture {
protected:
    void SetUp() override {
        GameRunnerFixture::SetUp();
        server_ = std::make_unique<ZephTest::OnlineServer>();
        ASSERT_TRUE(server_->ok());
        Zeph::NetSettings& s = Zeph::NetSettings::Current();
        s = Zeph::NetSettings::Defaults();
        s.url = server_->Url();
        s.wireKey = ZephTest::OnlineServer::kWireKey;
        s.caFile = server_->CaFile();
        s.reconnectSeconds = 0.2;
        s.attemptTimeoutSeconds = 1.5;
        s.requestTimeoutSeconds = 2.0;
        ZephInit::url = s.url;
        otherDir_ = EngineTest::MakeTempDir("paleharbor-device-b-");
    }
    void TearDown() override {
        device_.reset();
        CheckLogs();
        server_.reset();
        Zeph::NetSettings::Current() = Zeph::NetSettings::Defaults();
        ZephInit::url = Zeph::NetSettings::Current().url;
        std::error_code ec;
        std::filesystem::remove_all(otherDir_, ec);
        GameRunnerFixture::TearDown();
    }

    // A run of the game on a device's data folder, in `scene`.
    void Open(const std::string& dir, const std::string& scene = "Dummy") {
        device_.reset();
        App::RunnerOptions o = Options();
        o.mission.clear();
        o.firstScene = scene;
        o.dataDir = dir;
        device_ = std::make_unique<App::Runner>(o);
        device_->world().log().messageReceived().Subscribe(
            [this](const std::string& text, const std::string&, Engine::LogType) { logged_.push_back(text); });
        std::ostringstream out;
        ASSERT_TRUE(device_->Start(out)) << out.str();
        output_ += out.str();
    }
    // Runs runner commands; the first that fails fails the test.
    void Do(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            const auto r = device_->interpreter().Execute(line);
            output_ += r.message;
            ASSERT_TRUE(r.ok) << line << ": " << r.message;
        }
    }
    std::string Mailed() const {
        const auto box = nlohmann::json::parse(server_->Control(R"({"op":"mailbox"})"), nullptr, false);
        return box.is_object() ? box["mailbox"].value(kAddress, "") : "";
    }
    // From the collectibles scene: the address, then the code the server mailed.
    void SignIn(bool firstTime) {
        Do({"press Login"});
        if (firstTime) Do({"expect text share your collection", "press ButtonPositive"});
        Do({"expect window EmailModal", "set Email " + std::string(kAddress), "press ButtonSend", "online",
            "expect window EmailConfirmationModal"});
        const std::string code = Mailed();
        ASSERT_EQ(code.size(), 4u);
        codes_.push_back(code);
        Do({"set Code " + code, "online", "expect scene Dummy", "expect pref EmailLogin true", "expect active Logout",
            "expect active DeleteAccount"});
        ids_.push_back(ZephInit::Existing()->core->id());
        tokens_.push_back(ZephInit::Existing()->core->token);
    }
    void FoundInMission(int number) { VeldrinsUser::AddItemDudoVevare(number); }
    // Frames with the game clock stopped until `done` holds (at most that long in real time):
    // waiting for the network moves no timer of the game.
    bool AwaitWithClockStopped(const std::function<bool()>& done, int milliseconds = 10000) {
        Engine::Clock& clock = device_->world().clock();
        const float scale = clock.timeScale;
        clock.timeScale = 0.0f;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!done() && std::chrono::steady_clock::now() < until) {
            device_->interpreter().Advance(App::CommandInterpreter::kFrameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        clock.timeScale = scale;
        return done();
    }
    // Whether the player reads `words` somewhere on the screen.
    bool Reads(const std::string& words) { return device_->interpreter().Execute("expect text " + words).ok; }
    // The server goes away and the device sees its connection drop.
    void KillServer() {
        server_->Kill();
        ASSERT_TRUE(AwaitWithClockStopped([] { return !ZephInit::Existing()->core->IsConnected(); }));
    }
    size_t LoggedCount(const std::string& text) const {
        size_t n = 0;
        for (auto& l : logged_) n += l.find(text) != std::string::npos;
        return n;
    }
    // The requests for a code the server has heard.
    int CodeRequests() const {
        const auto received = nlohmann::json::parse(server_->Control(R"({"op":"received"})"))["received"];
        int n = 0;
        for (auto& r : received) n += r["route"].get<std::string>().rfind("redis/key/UsersEmailPending", 0) == 0;
        return n;
    }
    // No id, token, code or address in any log of the runs, the server's included.
    void CheckLogs() {
        std::string all = output_ + server_->ServerLog();
        for (auto& l : logged_) all += l + "\n";
        std::vector<std::string> secrets{kAddress};
        for (auto* list : {&ids_, &tokens_, &codes_}) secrets.insert(secrets.end(), list->begin(), list->end());
        for (const std::string& s : secrets) {
            if (s.empty()) continue;
            const size_t at = all.find(s);
            EXPECT_EQ(at, std::string::npos) << "logged: " << all.substr(at < 200 ? 0 : at - 200, 260);
        }
    }

    std::unique_ptr<ZephTest::OnlineServer> server_;
    std::unique_ptr<App::Runner> device_;
    std::string otherDir_;
    std::string output_;
    std::vector<std::string> logged_, ids_, tokens_, codes_;
};

TEST_F(OnlineAccountTest, SignInByMailedCodeSharesTheCollectionAcrossDevices) {
    Open(dataDir_);
    FoundInMission(6);
    Do({"press ButtonPositive", "expect inactive Logout"});  // the scene's help, the first time
    // A wrong code keeps the window open for another try.
    Do({"press Login", "press ButtonPositive", "set Email " + std::string(kAddress), "press ButtonSend", "online"});
    Do({"press ButtonConfirm", "expect window EmailConfirmationModal"});  // empty: asked for the code
    const std::string code = Mailed();
    Do({"set Code " + std::string(code == "1234" ? "4321" : "1234"), "online", "expect window EmailConfirmationModal",
        "expect text not right", "set Code " + code, "online", "expect scene Dummy", "expect pref EmailLogin true"});
    codes_.push_back(code);
    const std::string account = ZephInit::Existing()->core->id();
    ids_.push_back(account);
    tokens_.push_back(ZephInit::Existing()->core->token);
    EXPECT_EQ(VeldrinsUser::Local().email, std::optional<std::string>(kAddress));

    // Another device with a collectible of its own signs in to the same account: both merge.
    server_->Control(R"({"op":"advance","seconds":11})");
    Open(otherDir_);
    FoundInMission(5);
    Do({"press ButtonPositive"});
    SignIn(true);
    EXPECT_EQ(ids_.back(), account);
    EXPECT_EQ(VeldrinsUser::Local().dudoVevare, (std::vector<int32_t>{6, 5})) << "the server's numbers first";
    Do({"expect active Canvas/PhItems/Item5", "expect active Canvas/PhItems/Item6"});
    // The first device sees the union on its next visit.
    Open(dataDir_);
    Do({"online", "expect active Canvas/PhItems/Item5", "expect active Canvas/PhItems/Item6"});
    EXPECT_EQ(VeldrinsUser::Local().dudoVevare, (std::vector<int32_t>{6, 5}));
}

TEST_F(OnlineAccountTest, SignOutKeepsLaterFindsLocalAndDeleteRemovesTheServerCopy) {
    Open(dataDir_);
    Do({"press ButtonPositive"});
    SignIn(true);
    const std::string account = ids_.back();
    FoundInMission(4);
    Do({"online"});
    Do({"press Logout", "expect text sign out", "press ButtonPositive", "online", "expect scene Dummy",
        "expect unset EmailLogin", "expect inactive Logout"});
    ids_.push_back(ZephInit::Existing()->core->id());
    EXPECT_NE(ids_.back(), account) << "a fresh device identity";
    EXPECT_FALSE(VeldrinsUser::Local().loggedIn);
    // Found while signed out: recorded here, nothing sent.
    server_->Control(R"({"op":"clear"})");
    FoundInMission(2);
    Open(dataDir_);  // the collectibles scene again, in the next run
    Do({"online", "expect active Canvas/PhItems/Item2"});
    const auto received = nlohmann::json::parse(server_->Control(R"({"op":"received"})"))["received"];
    for (auto& r : received) EXPECT_NE(r["route"].get<std::string>().rfind("redis/key/", 0), 0u) << r["route"];

    // Signing in again brings the account's copy back and adds this device's find.
    server_->Control(R"({"op":"advance","seconds":11})");
    SignIn(false);
    EXPECT_EQ(ids_.back(), account);
    EXPECT_EQ(VeldrinsUser::Local().dudoVevare, (std::vector<int32_t>{4, 2}));

    // Delete: the server copy goes, then the device signs out and forgets its record.
    Do({"press DeleteAccount", "expect text delete", "press ButtonPositive", "online", "expect scene Dummy",
        "expect unset EmailLogin", "expect unset VeldrinsUser", "expect inactive Canvas/PhItems/Item4"});
    ids_.push_back(ZephInit::Existing()->core->id());
    server_->Control(R"({"op":"advance","seconds":11})");
    Do({"wait 11"});  // past the device's own throttle of code requests, however long the deletion took
    SignIn(false);
    EXPECT_EQ(ids_.back(), account) << "the account itself stays";
    EXPECT_TRUE(VeldrinsUser::Local().dudoVevare.empty()) << "its collection was deleted";
}

// The device's own throttle counts game time: another code asked for within EmailCodeTimeout
// seconds of the last is refused on the device, and once that time has passed the server is
// asked again. The network is awaited with the game clock stopped, so only the commands move it.
TEST_F(OnlineAccountTest, ACodeAskedForAgainWaitsForTheDevicesTimerOnTheGameClock) {
    Open(dataDir_);
    Do({"press ButtonPositive", "press Login", "expect text share your collection", "press ButtonPositive",
        "expect window EmailModal", "set Email " + std::string(kAddress)});
    const double asked = device_->world().clock().time;
    Do({"press ButtonSend"});
    ASSERT_TRUE(AwaitWithClockStopped([] { return bool(EmailConfirmationModal::Showing); }));
    ASSERT_EQ(CodeRequests(), 1);
    codes_.push_back(Mailed());

    // Asked again at once: the device says to wait and sends nothing.
    Do({"press ButtonSendAgain", "press Login", "expect window EmailModal", "set Email " + std::string(kAddress),
        "press ButtonSend", "expect text wait a moment", "expect window EmailModal"});
    ASSERT_LT(device_->world().clock().time - asked, General::EmailCodeTimeout) << "the commands outran the timer";
    EXPECT_FALSE(AwaitWithClockStopped([this] { return CodeRequests() > 1; }, 500)) << "the request went out";

    // The timer run out (and the server's own throttle past), the same press asks the server again.
    server_->Control(R"({"op":"advance","seconds":11})");
    Do({"wait " + std::to_string(General::EmailCodeTimeout), "expect window EmailModal", "press ButtonSend"});
    ASSERT_TRUE(AwaitWithClockStopped([] { return bool(EmailConfirmationModal::Showing); }));
    EXPECT_EQ(CodeRequests(), 2);
    codes_.push_back(Mailed());
}

TEST_F(OnlineAccountTest, TheCollectiblesButtonWaitsAtMostAboutThreeSecondsForAStalledServer) {
    Open(dataDir_);
    Do({"press ButtonPositive"});
    SignIn(true);
    server_->Control(R"({"op":"drop-replies","pattern":"redis/key/*"})");
    General::InitGameOnceInSession = true;  // a new run of the program
    Open(dataDir_, "Menu");
    const double before = device_->world().clock().time;
    Do({"press Collectibles", "expect scene Dummy"});
    const double waited = device_->world().clock().time - before;
    EXPECT_GE(waited, 3.0);
    EXPECT_LE(waited, 3.4);
}

// With the server gone, the account's windows end on their request's deadline: the player reads
// "generic_error", the Loading overlay goes, and nothing else changes.
TEST_F(OnlineAccountTest, DeletingTheAccountWithTheServerGoneEndsInGenericErrorAtTheDeadline) {
    Open(dataDir_);
    Do({"press ButtonPositive"});
    SignIn(true);
    KillServer();
    Do({"press DeleteAccount", "expect text delete", "press ButtonPositive", "expect active MenuController/Loading"});
    ASSERT_TRUE(AwaitWithClockStopped([this] { return Reads("Something went wrong"); }, 6000));
    Do({"expect inactive MenuController/Loading", "expect scene Dummy", "expect pref EmailLogin true", "expect active Logout"});
    EXPECT_TRUE(VeldrinsUser::Local().loggedIn) << "nothing deleted on the device";
    AwaitWithClockStopped([] { return false; }, 500);
    EXPECT_EQ(LoggedCount("DelFromRedis failed"), 1u) << "one outcome";
}

TEST_F(OnlineAccountTest, SigningInWithTheServerGoneEndsInGenericErrorAtTheDeadline) {
    Open(dataDir_);
    Do({"press ButtonPositive", "press Login", "press ButtonPositive", "set Email " + std::string(kAddress), "press ButtonSend",
        "online", "expect window EmailConfirmationModal"});
    const std::string code = Mailed();
    codes_.push_back(code);
    KillServer();
    Do({"set Code " + code, "expect active MenuController/Loading"});
    ASSERT_TRUE(AwaitWithClockStopped([this] { return Reads("Something went wrong"); }, 6000));
    Do({"expect inactive MenuController/Loading", "expect scene Dummy", "expect unset EmailLogin", "expect inactive Logout"});
    AwaitWithClockStopped([] { return false; }, 500);
    EXPECT_EQ(LoggedCount("request timed out"), 1u) << "one outcome";
}

TEST_F(OnlineAccountTest, TheCollectiblesSyncGivesUpAtItsDeadlineWhenTheServerIsGoneAtStart) {
    Open(dataDir_);
    Do({"press ButtonPositive"});
    SignIn(true);
    server_->Kill();
    General::InitGameOnceInSession = true;  // a new run of the program, the server away
    Open(dataDir_, "Menu");
    MenuController* menu = MenuController::Instance();
    ASSERT_TRUE(menu && menu->syncingCollectibles);
    ASSERT_TRUE(AwaitWithClockStopped([menu] { return !menu->syncingCollectibles; }, 6000));
    const double before = device_->world().clock().time;
    Do({"press Collectibles", "expect scene Dummy", "expect inactive MenuController/Loading"});
    EXPECT_LT(device_->world().clock().time - before, 1.0) << "the button no longer waits";
    EXPECT_EQ(LoggedCount("LoadFromRedis failed"), 1u);
}

}  // namespace
