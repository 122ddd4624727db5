/*
 * Exercises ZephInit's singleton, modules, sign-on and reachability watch with no server behind
 * it. Modules are made through Use and then receive pause and quit from the world; Recorder notes
 * these calls in one shared list that is cleared before each test. Much of what the tests set on
 * ZephInit is static, so TearDown has to put it back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Zeph/NetSettings.h"
#include "Zeph/ZephInit.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

// Use constructs a Recorder from the initialiser alone, so the test can't hand it a list; this one
// is reached from both sides.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

class Recorder : public Zeph::IZephModule {
public:
    explicit Recorder(ZephInit*) {}
    void OnPause(bool p) override { Heard().push_back(std::string("pause ") + (p ? "on" : "off")); }
    void OnQuit() override { Heard().push_back("quit"); }
};

// Fails in both calls, to show that the remaining modules and the closing of the connection don't
// depend on it.
class Thrower : public Zeph::IZephModule {
public:
    explicit Thrower(ZephInit*) {}
    void OnPause(bool) override { throw std::runtime_error("module broke"); }
    void OnQuit() override { throw std::runtime_error("module broke"); }
};

// Takes an argument besides the initialiser, which makes Use build a new object on each call
// instead of sharing one.
class Builder : public Zeph::IZephModule {
public:
    Builder(ZephInit*, std::string k) : key(std::move(k)) {}
    std::string key;
};

// An initialiser whose server is a closed loopback port: it never connects.
class ZephInitTest : public ZephTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        Heard().clear();
        ZephInit::url = "https://127.0.0.1:1";
    }
    void TearDown() override {
        StoreFixture::TearDown();
        ZephInit::url = Zeph::NetSettings::Current().url;
        ZephInit::mobilePlatform = false;
        // The probe and the callbacks can hold references to a test's local variables, so they
        // must not survive it.
        ZephInit::internetProbe = nullptr;
        ZephInit::onInternetNotReachable = nullptr;
        ZephInit::onInternetReachable = nullptr;
        ZephInit::internetReachable = true;
    }
};

TEST_F(ZephInitTest, ASecondInitialiserDestroysItselfAndLeavesTheSingleton) {
    ZephInit* first = ZephInit::Instance();
    Step();
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    other->AddComponent<ZephInit>();
    // Lets the second initialiser find the first and its object be removed before the lookups
    // below.
    Step(2);
    EXPECT_EQ(ZephInit::Instance(), first);
    EXPECT_EQ(Engine::GameObject::FindGlobal("Other"), nullptr);
    EXPECT_NE(Engine::GameObject::FindGlobal("Zeph[0]"), nullptr);
}

TEST_F(ZephInitTest, UseSharesOneModulePerTypeAndMakesNewBuildersWithArguments) {
    ZephInit* z = ZephInit::Instance();
    EXPECT_EQ(z->Use<Recorder>(), z->Use<Recorder>());
    auto a = z->Use<Builder>(std::string("k"));
    auto b = z->Use<Builder>(std::string("k"));
    EXPECT_NE(a, b);
    EXPECT_EQ(a->key, "k");
    // The shared Recorder is listed, and the two builders are not.
    ASSERT_EQ(z->module.size(), 1u);
    EXPECT_EQ(z->module[0].first, "Recorder");
}

TEST_F(ZephInitTest, TheFirstPauseIsIgnoredAndAFailingModuleStopsNoOther) {
    ZephInit::mobilePlatform = true;
    ZephInit* z = ZephInit::Instance();
    // Used before Recorder, so that its exception comes up ahead of the module that must still be
    // told.
    z->Use<Thrower>();
    z->Use<Recorder>();
    Step();
    world().SendApplicationPause(true);
    // The first pause is swallowed for the modules; the next one and the resume get through.
    EXPECT_TRUE(Heard().empty());
    world().SendApplicationPause(true);
    world().SendApplicationPause(false);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"pause on", "pause off"}));
    EXPECT_EQ(z->core->w->target, Zeph::SocketIOConnection::State::Open);  // the resume asked to reconnect
    world().SendApplicationQuit();
    EXPECT_EQ(Heard().back(), "quit");
    EXPECT_EQ(z->core->w->target, Zeph::SocketIOConnection::State::Closed);  // closed in spite of the failing module
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "module broke"));
}

TEST_F(ZephInitTest, AFirstStartWaitsForTheServerAndAStoredIdIsTrustedAtOnce) {
    ZephInit* z = ZephInit::Instance();
    bool ran = false;
    z->Sign([&] { ran = true; });
    Step(3);
    // With no stored identity the callback waits for the server's answer, which never comes here.
    EXPECT_FALSE(ran);
    EXPECT_EQ(z->signOnServer.size(), 2u);  // the initialiser's own and this one
    z->Reset("Stored_id-1");
    EXPECT_EQ(ZephInit::GetHID(0), "Stored_id-1");
    bool now = false;
    z->Sign([&] { now = true; });
    // Checked without a step in between: with a stored id, Sign runs the callback before it
    // returns.
    EXPECT_TRUE(now);
}

TEST_F(ZephInitTest, TheReachabilityWatchTellsEachChangeOnceAndThenChecksEverySecond) {
    bool reachable = true;
    std::vector<std::string> told;
    ZephInit::internetProbe = [&] { return reachable; };
    ZephInit::onInternetNotReachable = [&] { told.push_back("gone"); };
    ZephInit::onInternetReachable = [&] { told.push_back("back"); };
    // Steps by the wall clock, because the watch waits in seconds and not in a number of steps.
    auto runFor = [&](double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (std::chrono::steady_clock::now() < until) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    // Looks every 0.05 seconds at first, so the loss below is noticed well within 0.3 seconds.
    ZephInit::CheckInternetLoop(0.05f);
    runFor(0.2);
    EXPECT_TRUE(told.empty());
    reachable = false;
    runFor(0.3);
    EXPECT_EQ(told, std::vector<std::string>{"gone"});
    reachable = true;
    runFor(0.3);
    // "gone" is told at most 0.3 seconds after the loss and the next look comes a second later. At
    // 0.6 seconds it is therefore still too early for "back", and at 1.6 seconds it has been told.
    EXPECT_EQ(told.size(), 1u);  // the next check is a second away now
    runFor(1.0);
    EXPECT_EQ(told, (std::vector<std::string>{"gone", "back"}));
}

}  // namespace
