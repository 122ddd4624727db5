/*
 * Drives sign-on end to end against the fixture's server, once through ZephInit and once through
 * bare Zeph::Client objects, then checks rooms, refused auth and the phone keep-alive. Answers
 * arrive by callback while the test pumps, so each wait sits in PumpUntil, and the lines after it
 * read values that only the callback fills in. The keep-alive tests set mobilePlatform before
 * signing on, then clear the server's record of received messages and read it back to count what
 * was sent in a window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/GameObject.h"
#include "Zeph/Prefs.h"
#include "Zeph/Signed.h"
#include "Zeph/SimpleCast.h"
#include "tests/Zeph/Net/OnlineFixture.h"

namespace {

using Zeph::Args;
using Zeph::Value;

class OnlineSignOn : public ZephTest::OnlineFixture {};

TEST_F(OnlineSignOn, ANewDeviceGetsAnIdAndTokenAndTheNextRunKeepsThem) {
    ZephInit* z = ZephInit::Instance();
    bool waited = false;
    z->OnSignOnServer([&] { waited = true; });
    // waited is checked right after signed_ is seen, so the callback may not lag a pump behind the
    // flag.
    ASSERT_TRUE(PumpUntil([&] { return z->signed_; }));
    EXPECT_TRUE(waited);
    const std::string id = z->core->id();
    EXPECT_TRUE(Zeph::Client::IsValidId(id));
    EXPECT_EQ(ZephInit::GetHID(0), id);
    EXPECT_FALSE(z->core->token.empty());
    EXPECT_EQ(z->gameObject()->name(), "Zeph[0]");

    // id is a copy, so the comparisons after the restart no longer touch z.
    RestartRun();
    ZephInit* again = ZephInit::Instance();
    bool readyAtOnce = false;
    again->Sign([&] { readyAtOnce = true; });
    EXPECT_TRUE(readyAtOnce);  // the stored id is trusted before the server confirms it
    ASSERT_TRUE(PumpUntil([&] { return again->signed_; }));
    EXPECT_EQ(again->core->id(), id);
    // Neither the id nor the token reaches the log.
    EXPECT_EQ(CountLogged(id), 0u);
    EXPECT_EQ(CountLogged(again->core->token), 0u);
}

TEST_F(OnlineSignOn, AnIdPresentedWithoutItsTokenIsNotThatId) {
    ZephInit* z = SignedOn();
    const std::string victim = z->core->id();
    // Sign-on completes with an empty token as well as with a wrong one, but under another id than
    // the one asked for.
    for (const std::string& token : {std::string(), std::string("forged-token")}) {
        Zeph::Client intruder(server_->Url(), ZephTest::OnlineServer::kWireKey);
        // This client has no ZephInit to pass work on to, so whatever it queues runs on the spot.
        intruder.enqueue = [](std::function<void()> work) { work(); };
        intruder.token = token;
        std::string got;
        intruder.SignHandId([&] { got = intruder.id(); }, victim);
        ASSERT_TRUE(PumpUntil([&] { return !got.empty(); })) << token;
        EXPECT_NE(got, victim);
    }
}

TEST_F(OnlineSignOn, CoreRequestsAreAnsweredAndRoomsDelivered) {
    ZephInit* z = SignedOn();
    Zeph::Client other(server_->Url(), ZephTest::OnlineServer::kWireKey);
    other.enqueue = [](std::function<void()> work) { work(); };
    bool otherSigned = false;
    other.SignHandId([&] { otherSigned = true; }, "");
    ASSERT_TRUE(PumpUntil([&] { return otherSigned; }));

    std::vector<std::string> heard;
    // other makes no Join call, yet the size below is 2: listening to a room is enough to be
    // counted in it.
    other.RoomMessage("lobby", [&](const std::string& path, const Args& a) {
        heard.push_back(path + " " + Zeph::SimpleCast::Json(Value(a)));
    });
    z->core->Join("lobby");
    // -1 stands for no answer yet, since 0 could be a real size.
    int size = -1;
    // Nothing signals that a join has landed; asking for the size at once might count too few.
    PumpFor(0.3);
    z->core->RoomSize("lobby", [&](int n) { size = n; });
    ASSERT_TRUE(PumpUntil([&] { return size >= 0; }));
    EXPECT_EQ(size, 2);
    z->core->RoomSend("lobby", Value(Value::List{z->core->id(), "hello"}));
    ASSERT_TRUE(PumpUntil([&] { return !heard.empty(); }));
    // The sent list arrives as one argument inside the argument list, hence the double brackets.
    EXPECT_EQ(heard[0], "core/room/lobby [[\"" + z->core->id() + "\",\"hello\"]]");

    std::string utc;
    z->core->RequestTimeUTC([&](Zeph::DateTime t) { utc = t.ToString(); });
    ASSERT_TRUE(PumpUntil([&] { return !utc.empty(); }));
    // A room name that would change the route is refused and nothing is sent.
    EXPECT_FALSE(z->core->Join("a/b"));
    EXPECT_FALSE(z->core->RoomSend("x*", Value(1)));
}

TEST_F(OnlineSignOn, AnAuthTheServerRefusesFailsOnceAndKeepsTheId) {
    ZephInit* z = SignedOn();
    const std::string id = z->core->id();
    bool ready = false;
    std::string why;
    z->Auth(ZephInit::AuthProvider::guest, "player", [&] { ready = true; }, [&](const std::string& w) { why = w; });
    ASSERT_TRUE(PumpUntil([&] { return !why.empty(); }));
    EXPECT_EQ(why, "unsupported");  // the stand-in signs in by e-mail only
    EXPECT_FALSE(ready);
    EXPECT_EQ(z->core->id(), id);
    EXPECT_EQ(ZephInit::GetHID(0), id);
    // Questions about no one are answered at once, without a message.
    bool hids = false, status = false;
    z->core->sign->Hids("email", {}, [&](const auto& ids) { hids = ids.empty(); });
    z->core->sign->Status({}, [&](const auto& map) { status = map.empty(); });
    EXPECT_TRUE(hids && status);
    // The status word is matched with its case: "online" gives Online, while "Online" falls back
    // to Offline.
    const Zeph::Signed::Connect online("online", "638000000000000000"), other("Online", "x");
    EXPECT_EQ(online.status, Zeph::Signed::Connect::Status::Online);
    EXPECT_EQ(online.UTC.Ticks(), 638000000000000000);
    EXPECT_EQ(other.status, Zeph::Signed::Connect::Status::Offline);
}

TEST_F(OnlineSignOn, ThePhoneKeepAliveFollowsTheServersPeriod) {
    ZephInit::mobilePlatform = true;
    ZephInit* z = SignedOn();
    ASSERT_TRUE(PumpUntil([&] { return z->core->sign && z->core->sign->timerIndexOut != -1; }));
    // Drops what sign-on itself sent, so the count below covers only the window.
    server_->Control(R"({"op":"clear"})");
    // With one message a second, 2.5 seconds hold at least two, wherever in a period the window
    // starts.
    PumpFor(2.5);
    const auto received = nlohmann::json::parse(server_->Control(R"({"op":"received"})"))["received"];
    int alive = 0;
    for (auto& r : received) alive += r["route"] == "sign/alive";
    EXPECT_GE(alive, 2);  // the stand-in asks for one a second
    EXPECT_EQ(z->core->sign->frequency, 1);
}

class OnlineFloodingPeriod : public ZephTest::OnlineFixture {
protected:
    ZephTest::OnlineServer::Options ServerOptions() const override {
        ZephTest::OnlineServer::Options o;
        o.alivePeriod = 0;
        return o;
    }
};

TEST_F(OnlineFloodingPeriod, AKeepAlivePeriodOutOfBoundsIsRefusedAndTheLastOneKept) {
    ZephInit::mobilePlatform = true;
    ZephInit* z = SignedOn();
    ASSERT_TRUE(PumpUntil([&] { return CountLogged("keep-alive period refused") > 0; }));
    // The server's 0 was not taken over. At a period of 5 seconds, the one-second window below can
    // hold one message at most.
    EXPECT_EQ(z->core->sign->frequency, 5);
    server_->Control(R"({"op":"clear"})");
    PumpFor(1.0);
    const auto received = nlohmann::json::parse(server_->Control(R"({"op":"received"})"))["received"];
    EXPECT_LE(received.size(), 1u);  // no flood
}

}  // namespace
