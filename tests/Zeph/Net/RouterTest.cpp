/*
 * Drives Router and DriverBase through two fixtures: one whose initialiser points at a closed
 * loopback port, with messages put in by hand through Sync, and one where two signed-on clients
 * talk through a server. The local tests call Step after Sync so that the queue is worked off
 * before they look. The online tests pump until a condition holds, as answers come in their own
 * time, and pump for a fixed while where they must show that nothing more arrives. Handlers append
 * to vectors captured by reference, so order and exact text are what is compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Zeph/DriverBase.h"
#include "Zeph/Prefs.h"
#include "Zeph/Router.h"
#include "Zeph/SimpleCast.h"
#include "tests/Zeph/Net/OnlineFixture.h"

namespace {

using Zeph::Router;
using Zeph::Value;

// The router's queue, dispatch and time-outs, on an initialiser that never reaches a server.
class RouterLocal : public ZephTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // Set before Instance() is asked for the initialiser, so that one made by that call
        // already finds this address.
        ZephInit::url = "https://127.0.0.1:1";
        z = ZephInit::Instance();
        // A fixed identity, so that a test can address the client itself, as Send("me", ...) does.
        z->core->SetId("me");
    }
    void TearDown() override {
        StoreFixture::TearDown();
        // The address is static and outlives the test, so the configured one is put back for
        // whatever runs next.
        ZephInit::url = Zeph::NetSettings::Current().url;
    }
    // Borrowed from Instance(); the tests never delete it.
    ZephInit* z = nullptr;
};

TEST_F(RouterLocal, TheRoomStringGivesBareNameAndHistory) {
    struct Case {
        const char* room;
        const char* bare;
        int history;
    };
    // Leading underscores are dropped from the bare name, and the history is the number between
    // the first and second '#', or 0 without one. "__a.b#12#x" thus gives "a.b" and 12, and the
    // trailing "x" plays no part.
    for (const Case& c : {Case{"_lobby#5", "lobby", 5}, Case{"lobby", "lobby", 0}, Case{"__a.b#12#x", "a.b", 12}}) {
        Router r(z, c.room);
        EXPECT_EQ(r.GetRoom(), c.bare) << c.room;
        EXPECT_EQ(r.history, c.history) << c.room;
    }
    // Refused are a history that is no number or is empty, a name with '/' or '*', which have
    // their own meaning in routes, and a string with nothing left after the underscore.
    for (const char* bad : {"lobby#x", "lobby#", "lob/by#2", "lo*", "_"})
        EXPECT_THROW(Router(z, bad), std::invalid_argument) << bad;
}

// Whether a message carries a value decides which handlers hear it. The first Sync has none, so
// the two untyped handlers run, priority 0 before 2 although registered the other way round, with
// the observer in between. The second carries "x", so the typed handler runs alone, followed by
// the observer: five calls in all.
TEST_F(RouterLocal, HandlersRunByPriorityByKindAndObserversOnceAfterTheFirst) {
    Router r(z, "lobby");
    std::vector<std::string> calls;
    r.OnMessage("a", [&](const std::string& from) { calls.push_back("untyped2 " + from); }, 2);
    r.OnMessage("a", [&](const std::string& from) { calls.push_back("untyped0 " + from); }, 0);
    r.OnMessage<std::string>("a", [&](const std::string&, const std::string& v) { calls.push_back("typed " + v); });
    r.Subscribe([&](const std::string&, const std::string& action, const Value&) { calls.push_back("observer " + action); });
    r.Sync("bob", "a");
    r.Sync("bob", "a", Value("x"));
    Step(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"untyped0 bob", "observer a", "untyped2 bob", "typed x", "observer a"}));
}

TEST_F(RouterLocal, AFailingHandlerIsLoggedAndTheQueueGoesOn) {
    Router r(z, "lobby");
    std::vector<int> got;
    r.OnMessage<int>("n", [&](const std::string&, const int& n) {
        // Thrown before the push_back, so 2 is the one number missing from the result.
        if (n == 2) throw std::runtime_error("boom");
        got.push_back(n);
    });
    for (int i = 1; i <= 4; ++i) r.Sync("bob", "n", Value(i));
    r.Sync("bob", "n", Value(5));
    Step(20);
    EXPECT_EQ(got, (std::vector<int>{1, 3, 4, 5}));
    // The failure must neither leave the router paused nor keep its message at the head, or 3, 4
    // and 5 would never be reached.
    EXPECT_FALSE(r.IsPaused());
    EXPECT_TRUE(r.messageQueue.empty());
}

TEST_F(RouterLocal, AFilterHoldsTheHeadUntilResumedOrTaken) {
    Router r(z, "lobby");
    int seen = 0, consulted = 0;
    bool allow = false;
    r.OnMessage("a", [&](const std::string&) { ++seen; });
    // The filter's answer decides whether the message at the head may go to its handlers; counting
    // the calls shows when the router asks.
    r.PreSubscribe([&](const std::string&, const std::string&, const Value&) {
        ++consulted;
        return allow;
    });
    r.Sync("bob", "a");
    Step(3);
    EXPECT_EQ(seen, 0);
    // A refusal pauses the router, and it doesn't ask again by itself: three steps bring one
    // consultation, and MessageResume below brings the second.
    EXPECT_TRUE(r.IsPaused());
    ASSERT_TRUE(r.GetNextMessage());
    r.MessageResume();  // asks the filter again: still no
    EXPECT_EQ(consulted, 2);
    EXPECT_EQ(r.MessageProcessNext(), 1);  // taken without asking
    Step(3);
    EXPECT_EQ(seen, 1);
    // Still 2, because MessageProcessNext took the message past the filter, which would have said
    // no again.
    EXPECT_EQ(consulted, 2);
    bool drained = false;
    r.SetCallQueueEmpty([&] { drained = true; });
    EXPECT_TRUE(drained);  // an empty queue runs it at once
}

TEST_F(RouterLocal, RestrictedAndSkippedActionsLeaveTheQueueUntouchedByHandlersAndTimeOuts) {
    Router r(z, "lobby");
    // Lists the actions that are let through; "b" is not among them, so its handler must stay
    // silent.
    r.actionRestrict = {"a"};
    int handled = 0, timedOut = 0;
    r.OnMessage("b", [&](const std::string&) { ++handled; });
    // Two kinds of time-out: this one names just the action, while the next is strict and waits
    // for "a" from bob.
    r.SetTimeOut("b", [&] { ++timedOut; }, 1.0f);
    r.SetTimeOut("bob", "a", [&] { ++timedOut; }, 1.0f);
    r.Sync("bob", "b");
    r.Sync("carl", "a");  // another sender: the strict record for bob stays
    Step(3);
    EXPECT_EQ(handled, 0);
    // The empty sender asks for the time-out set without one. It still stands, since a skipped
    // message doesn't count as the awaited one.
    EXPECT_TRUE(r.StoAny("", "b"));
    EXPECT_TRUE(r.StoAny("bob", "a"));
    r.Sync("bob", "a");
    Step(3);
    // The awaited message from bob came, so the strict time-out is gone and can't add to timedOut
    // later.
    EXPECT_FALSE(r.StoAny("bob", "a"));
    // Enough steps to carry the clock past the 1.0 second given to both time-outs.
    Step(40);
    EXPECT_EQ(timedOut, 1);  // only the skipped action's time-out fired
}

TEST_F(RouterLocal, SendToOnlyMyselfAppliesLocallyAndSendsNothing) {
    Router r(z, "lobby");
    std::vector<std::string> from;
    r.OnMessage("a", [&](const std::string& f) { from.push_back(f); });
    // Taken before the send, as the connection may already hold queued messages of its own; what
    // matters is that the number doesn't grow.
    const size_t queued = z->core->QueuedCount();
    r.Send("me", "a");
    Step(3);
    EXPECT_EQ(from, std::vector<std::string>{"me"});
    EXPECT_EQ(z->core->QueuedCount(), queued);
    size_t warnings = 0;
    // The comparison adds 1 for a warning that contains the text and 0 otherwise, so the sum
    // counts the matching warnings.
    for (auto& w : Warnings()) warnings += w.find("Not Published") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
}

TEST_F(RouterLocal, HistoryRoomsStampPublishesKeepTwentyAndBoundTheSeenStamps) {
    Router r(z, "_lobby#5");
    // A room without history gives its messages no stamp, which shows as an empty return value.
    EXPECT_EQ(Router(z, "lobby").Publish("a"), "");
    std::string last;
    for (int i = 0; i < 25; ++i) last = r.Publish("a", Value(i));
    // The stamp has the text form of a version 4 UUID: 36 characters, with the version digit at
    // index 14.
    EXPECT_EQ(last.size(), 36u);
    EXPECT_EQ(last[14], '4');
    // Of the values 0 to 24 the last twenty are kept, so 0 to 4 have gone and 5 is at the front.
    ASSERT_EQ(r.sent.size(), 20u);
    // The room string goes out as it was given, underscore and history included, with the stamp
    // added after another '#'.
    EXPECT_EQ(r.sent.back().room, "_lobby#5#" + last);
    EXPECT_EQ(r.sent.front().data[2], Value(5));
    // CheckRepeated also records what it is asked about. s0 to s50 are 51 new stamps, and as 50
    // are kept, the last one pushes s0 out.
    for (int i = 0; i < 51; ++i) EXPECT_FALSE(r.CheckRepeated("core/room/lobby#s" + std::to_string(i)));
    EXPECT_EQ(r.PrefChecksum().size(), 50u);
    EXPECT_TRUE(r.CheckRepeated("core/room/lobby#s50"));
    EXPECT_FALSE(r.CheckRepeated("core/room/lobby#s0"));  // the oldest went
    // Without a stamp there is nothing to compare, so such a route never counts as repeated.
    EXPECT_FALSE(r.CheckRepeated("core/room/lobby"));
    // The seen stamps reach the store in a batch, and a new router reads them back.
    r.FlushChecksum();
    // The list is kept by bare name, so "lobby#5" finds what "_lobby#5" stored. The newest stamp
    // is at the front: s0 was forgotten, then recorded afresh by the check above.
    Router again(z, "lobby#5");
    EXPECT_EQ(again.PrefChecksum().front(), "s0");
}

// A plug-in told apart from others of its type by its target. Setup registers the handler under
// that target, which lets the driver remove this plug-in's handlers and leave those of its
// siblings. The handler captures this, so the plug-in must stay alive as long as the handler is
// registered.
struct Greeter : Zeph::IDriverPlugin {
    explicit Greeter(std::string t, std::vector<std::string>& log) : target(std::move(t)), heard(&log) {}
    void Setup(Zeph::DriverBase& d) override {
        d.router->OnMessage("hi", [this](const std::string& from) { heard->push_back(target + "<" + from); }, 1,
                            Router::GetTarget(*this));
    }
    std::string GetTargetId() const override { return target; }
    std::string target;
    // Not owned: it points at the test's vector, which must exist whenever "hi" is handled.
    std::vector<std::string>* heard;
};

TEST_F(RouterLocal, DriverPlugInsComeAndGoWithTheirOwnHandlers) {
    Zeph::DriverBase driver(z, "game");
    std::vector<std::string> heard;
    auto p7 = std::make_shared<Greeter>("7", heard);
    driver.Use(p7);
    // Use refuses a second plug-in of the same type and target, while Set replaces the one that is
    // there.
    EXPECT_THROW(driver.Use(p7), std::invalid_argument);
    driver.Set(p7).Set(p7);  // replacing: still one set of handlers
    // Handed over with no other owner, so the driver's share keeps it alive until "hi" arrives.
    driver.Use(std::make_shared<Greeter>("8", heard));
    EXPECT_EQ(driver.Plugin<Greeter>("7"), p7);
    EXPECT_EQ(driver.Plugin<Greeter>("9"), nullptr);
    driver.router->Sync("bob", "hi");
    Step(3);
    // One line for each target. Had a replacement left the earlier handlers behind, "7<bob" would
    // appear more than once.
    EXPECT_EQ(heard, (std::vector<std::string>{"7<bob", "8<bob"}));
    driver.UnSet<Greeter>("7");
    heard.clear();
    driver.router->Sync("bob", "hi");
    Step(3);
    EXPECT_EQ(heard, std::vector<std::string>{"8<bob"});
    EXPECT_EQ(driver.Plugin<Greeter>("7"), nullptr);
}

// Two initialisers of one World, each its own identity, in rooms of the stand-in.
class RouterOnline : public ZephTest::OnlineFixture {
protected:
    ZephInit* Second() {
        Engine::GameObject* go = Engine::GameObject::Create("Zeph2");
        // The object is switched off while the component is added, so that singleton and index are
        // set before it starts. With the defaults it would be a second singleton and destroy
        // itself.
        go->SetActive(false);
        ZephInit* z = go->AddComponent<ZephInit>();
        z->singleton = false;
        z->index = 1;
        go->SetActive(true);
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(PumpUntil([z] { return z->signed_ && z->core->IsConnected(); }));
        return z;
    }
    // Makes a handler that writes "sender:text". It keeps a reference to the vector, which must
    // outlive the router's use of the handler.
    static std::function<void(const std::string&, const std::string&)> Into(std::vector<std::string>& out) {
        return [&out](const std::string& from, const std::string& text) { out.push_back(from + ":" + text); };
    }
};

TEST_F(RouterOnline, TwoClientsExchangeMessagesWithHistoryAndRepeatsAreDropped) {
    ZephInit* a = SignedOn();
    ZephInit* b = Second();
    const std::string ida = a->core->id(), idb = b->core->id();
    ASSERT_NE(ida, idb);
    Router ra(a, "lobby#5"), rb(b, "lobby#5");
    std::vector<std::string> heardA, heardB;
    ra.OnMessage<std::string>("chat", Into(heardA));
    rb.OnMessage<std::string>("chat", Into(heardB));
    ra.RoomJoin();
    // Gives the server time to take the join, since it refuses what a client publishes to a room
    // it hasn't joined.
    PumpFor(0.2);
    ra.PublishSync("chat", Value("one"));
    ra.PublishSync("chat", Value("two"));
    // PublishSync also applies the message locally, which is how a comes to hear its own two
    // messages.
    ASSERT_TRUE(PumpUntil([&] { return heardA.size() == 2; }));
    // Both are stored before b asks (the server handles each socket apart).
    int stored = 0;
    ASSERT_TRUE(PumpUntil([&] {
        // Asks again on each round until the answer is 2, as a single early answer could count one
        // message or none.
        if (stored < 2) ra.Inbox([&](int n) { stored = n; });
        return stored == 2;
    }));

    // b joins later and reads the room's history: in order, from the server-known sender.
    rb.RoomJoin();
    bool done = false;
    rb.History([&] { done = true; });
    ASSERT_TRUE(PumpUntil([&] { return done && heardB.size() == 2; }));
    EXPECT_EQ(heardB, (std::vector<std::string>{ida + ":one", ida + ":two"}));
    rb.PublishSync("chat", Value("three"));
    ASSERT_TRUE(PumpUntil([&] { return heardA.size() == 3 && heardB.size() == 3; }));
    EXPECT_EQ(heardA.back(), idb + ":three");

    // The whole history again: every stamp is one seen, so nothing is processed twice; the sender
    // never hears its own message back.
    bool again = false;
    rb.RequestHistory([&] { again = true; });
    ASSERT_TRUE(PumpUntil([&] { return again; }));
    PumpFor(0.3);
    const std::vector<std::string> all{ida + ":one", ida + ":two", idb + ":three"};
    EXPECT_EQ(heardB, all);
    EXPECT_EQ(heardA, all);
    // All three stored messages come back to b, its own "three" among them, and each is logged as
    // a repeat.
    EXPECT_GE(CountLogged("Message repeated"), 3u);

    // Starts below -1, which Inbox can also answer, so that the wait below ends on a real count.
    int inbox = -2, members = 0;
    ra.Inbox([&](int n) { inbox = n; });
    ra.GetMembers([&](const std::vector<std::string>& ids) { members = static_cast<int>(ids.size()); });
    ASSERT_TRUE(PumpUntil([&] { return inbox >= 0 && members > 0; }));
    EXPECT_EQ(inbox, 3);
    EXPECT_EQ(members, 2);
    int underscore = 0;
    Router(a, "_lobby#5").Inbox([&](int n) { underscore = n; });
    // Checked without pumping and with the router already gone, so the -1 for a room string with
    // an underscore must be given within the call.
    EXPECT_EQ(underscore, -1);
}

TEST_F(RouterOnline, AForgedSenderIsIgnoredAndTargetedSendsReachOnlyTheTarget) {
    ZephInit* a = SignedOn();
    ZephInit* b = Second();
    const std::string ida = a->core->id(), idb = b->core->id();
    Router ra(a, "talk"), rb(b, "talk");
    std::vector<std::string> heardA, heardB;
    ra.OnMessage<std::string>("chat", Into(heardA));
    rb.OnMessage<std::string>("chat", Into(heardB));
    ra.RoomJoin();
    rb.RoomJoin();
    PumpFor(0.2);
    ra.Publish(idb, "chat", Value("forged"));  // claims to be b
    ra.Send(idb, "chat", Value("direct"));
    rb.Send(std::vector<std::string>{idb, ida}, "chat", Value("both"));
    // b should hear "direct" and its own copy of "both", and a should hear "both" alone.
    ASSERT_TRUE(PumpUntil([&] { return heardB.size() == 2 && heardA.size() == 1; }));
    // A late delivery of the forged message would show up in this time and break the exact
    // comparison below.
    PumpFor(0.2);
    std::sort(heardB.begin(), heardB.end());  // b's own copy is local, so it may come first
    std::vector<std::string> wanted{ida + ":direct", idb + ":both"};
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(heardB, wanted);
    EXPECT_EQ(heardA, (std::vector<std::string>{idb + ":both"}));
}

TEST_F(RouterOnline, RetransResendsWhatTheServerMissed) {
    ZephInit* a = SignedOn();
    ZephInit* b = Second();
    Router ra(a, "news#2"), rb(b, "news#2");
    std::vector<std::string> heardB;
    rb.OnMessage<std::string>("chat", Into(heardB));
    ra.RoomJoin();
    rb.RoomJoin();
    PumpFor(0.2);
    ra.Publish("chat", Value("kept"));
    ASSERT_TRUE(PumpUntil([&] { return heardB.size() == 1; }));
    // Two the server never saw (published while a was not joined, so it refused them).
    ra.Leave();
    PumpFor(0.1);
    ra.Publish("chat", Value("lost1"));
    ra.Publish("chat", Value("lost2"));
    // Lets the refusals happen while a is still outside the room; joining sooner could let the two
    // messages through after all.
    PumpFor(0.2);
    ra.Join();
    // The join must be through before Retrans, or the resent messages would be refused like the
    // first ones.
    PumpFor(0.2);
    ra.Retrans();
    // The router still has both messages among those it sent and repeats what follows the server's
    // last stamp: "kept" is there already, so lost1 and lost2 go, in that order.
    ASSERT_TRUE(PumpUntil([&] { return heardB.size() == 3; }));
    EXPECT_EQ(heardB[2], a->core->id() + ":lost2");
    ra.Retrans();  // the server's last stamp is now the last sent: nothing goes again
    PumpFor(0.4);
    EXPECT_EQ(heardB.size(), 3u);
}

}  // namespace
