/*
 * Checks that local users can exchange room messages inside one process with no server behind
 * them. Each test gets its initialisers by name from a factory, then attaches routers to them or
 * destroys their objects. Frames are stepped in between so that deliveries and destructions take
 * effect before the results are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Zeph/NetSettings.h"
#include "Zeph/OfflineClient.h"
#include "Zeph/OfflineZephInit.h"
#include "Zeph/Router.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using Zeph::OfflineZephInit;
using Zeph::Router;
using Zeph::Value;

class OfflineLoopback : public ZephTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // No server anywhere: a connection attempt would fail loudly.
        ZephInit::url = "https://127.0.0.1:1";
    }
    void TearDown() override {
        StoreFixture::TearDown();
        // The address is static and outlives the test, so it goes back to the one in the current
        // settings.
        ZephInit::url = Zeph::NetSettings::Current().url;
    }
};

TEST_F(OfflineLoopback, RoutersOfTwoLocalUsersTalkWithoutTheOnlineSingleton) {
    OfflineZephInit* a = OfflineZephInit::Factory("a");
    OfflineZephInit* b = OfflineZephInit::Factory("b");
    EXPECT_EQ(OfflineZephInit::Factory("a"), a);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->index, 0);
    EXPECT_EQ(b->index, 1);
    bool ready = false;
    // No frame is stepped before the check, so the callback has to run within the call itself.
    a->Sign([&] { ready = true; });
    EXPECT_TRUE(ready);
    ready = false;
    b->OnSignOnServer([&] { ready = true; });
    EXPECT_TRUE(ready);

    Router ra(a, "lobby"), rb(b, "lobby");
    std::vector<std::string> heardA, heardB;
    ra.OnMessage<std::string>("chat", [&](const std::string& f, const std::string& t) { heardA.push_back(f + ":" + t); });
    rb.OnMessage<std::string>("chat", [&](const std::string& f, const std::string& t) { heardB.push_back(f + ":" + t); });
    ra.RoomJoin();
    rb.RoomJoin();
    // Both routers have joined before either publishes, so each is in the room for the other's
    // message. The exact lists below also show that a sender does not hear itself.
    ra.Publish("chat", Value("hello"));
    rb.Publish("chat", Value("hi"));
    Step(6);
    EXPECT_EQ(heardB, std::vector<std::string>{"a:hello"});
    EXPECT_EQ(heardA, std::vector<std::string>{"b:hi"});
    EXPECT_EQ(Engine::GameObject::FindGlobal("Zeph[0]"), nullptr);
    EXPECT_EQ(Engine::GameObject::FindGlobal("New Game Object"), nullptr);
    EXPECT_NE(Engine::GameObject::FindGlobal("OfflineZeph[a]"), nullptr);
}

TEST_F(OfflineLoopback, WithoutAStoredIdTheClientIsOfflineAndTearDownForgetsOnlyItself) {
    OfflineZephInit* plain = OfflineZephInit::Factory();
    EXPECT_EQ(plain->core->id(), "offline");
    OfflineZephInit* a = OfflineZephInit::Factory("a");
    Engine::Destroy(plain->gameObject());
    Step(2);
    EXPECT_EQ(OfflineZephInit::Factory("a"), a);  // still known
    // Only a's entry is left: plain's went with its object, and asking for "a" again added none.
    EXPECT_EQ(Zeph::OfflineClient::instances.size(), 1u);
    Engine::Destroy(a->gameObject());
    Step(2);
    EXPECT_TRUE(Zeph::OfflineClient::instances.empty());
    EXPECT_EQ(OfflineZephInit::Factory("a")->index, 0);  // none left: counting starts again
}

}  // namespace
