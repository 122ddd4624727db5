/*
 * Breaks the link between client and server in many ways and checks that the client recovers
 * without losing, repeating or mixing up requests. The tests kill the server process or send it
 * control commands that drop, delay, stall or forge traffic, then pump frames until the client
 * shows the expected state. The shortened timings of the fixture matter throughout: a request has
 * 1 second, a connection attempt 1.5 seconds and a reconnect waits 0.2 seconds, and the delays
 * chosen here fall on one side or the other of these.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Time.h"
#include "Zeph/AES.h"
#include "Zeph/Signed.h"
#include "tests/Zeph/Net/OnlineFixture.h"

namespace {

using Zeph::Args;
using Zeph::Value;
using json = nlohmann::json;

class OnlineFaults : public ZephTest::OnlineFixture {
protected:
    // The routes the server received since the last clear, in arrival order.
    std::vector<std::string> ReceivedRoutes() {
        std::vector<std::string> out;
        // Control gives an empty string when it cannot reach the server, and parsing that throws,
        // so a dead server ends the test instead of passing for an empty list.
        const json answer = json::parse(server_->Control(R"({"op":"received"})"));
        for (auto& r : answer["received"]) out.push_back(r["route"]);
        return out;
    }
    int OpenSockets() { return json::parse(server_->Control(R"({"op":"stats"})"))["open"]; }
    // Unlike the open sockets, this count does not go down when a connection ends, so it shows how
    // often the client has connected.
    int Connections() { return json::parse(server_->Control(R"({"op":"stats"})"))["connections"]; }
    // Whether a ping with `arg` comes back as it was sent.
    bool PingAnswered(ZephInit* z, const std::string& arg) {
        std::string pong;
        // A reply without arguments is stored as "?", which ends the wait and then fails the
        // comparison. `arg` must not be empty, because an empty pong means that no answer has come
        // yet.
        z->core->Ping(Value(arg), [&](const Args& a) { pong = a.empty() ? "?" : *a[0].If<std::string>(); });
        return PumpUntil([&] { return !pong.empty(); }) && pong == arg;
    }
    void Inject(const json& command) { server_->Control(command.dump()); }
};

TEST_F(OnlineFaults, TheServerKilledWithRequestsQueuedLosesNothingAndKeepsTheOrder) {
    // The requests are asked while the server is away; their deadlines outlast its restart.
    Zeph::NetSettings::Current().requestTimeoutSeconds = 10.0;
    ZephInit* z = SignedOn();
    const std::string id = z->core->id();
    z->core->Join("lobby");
    server_->Kill();
    // The client has to notice the loss first. A request written to the old connection would fail
    // when it closes instead of waiting in the queue.
    ASSERT_TRUE(PumpUntil([&] { return !z->core->IsConnected(); }));
    std::vector<std::string> pongs;
    for (const char* arg : {"one", "two", "three"})
        z->core->Ping(Value(arg), [&pongs](const Args& a) { pongs.push_back(*a[0].If<std::string>()); });
    z->core->RoomSend("lobby", Value(Value::List{id, "queued"}));
    EXPECT_GE(z->core->QueuedCount(), 3u);  // encrypted, waiting for the connection
    ASSERT_TRUE(server_->Start());
    ASSERT_TRUE(PumpUntil([&] { return pongs.size() == 3; }, 10));
    EXPECT_EQ(pongs, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(z->core->id(), id);  // the restore with the token was taken
    const auto routes = ReceivedRoutes();
    // The killed process took its record with it, so index 0 is the first message after the
    // restart. The size is asserted because the next lines index up to 3.
    ASSERT_GE(routes.size(), 4u);
    // Who this is first, then the rejoin, then what was queued, in order.
    EXPECT_EQ(routes[0], "sign/restore");
    EXPECT_EQ(routes[1], "core/join");
    EXPECT_EQ(routes[2], "core/ping");
    // The room message overtakes the second and third ping: those wait for the first ping's
    // answer, as they share its route, while this one has a route of its own.
    EXPECT_EQ(routes[3], "core/room/lobby");
    // A fresh sign-on would ask for a new id; only the restore may be used here.
    EXPECT_EQ(std::count(routes.begin(), routes.end(), "sign/handid"), 0);
}

TEST_F(OnlineFaults, RequestsAskedWhileTheServerIsGoneFailOnceAtTheirDeadlineAndNeverGoOut) {
    ZephInit* z = SignedOn();
    server_->Kill();
    ASSERT_TRUE(PumpUntil([&] { return !z->core->IsConnected(); }));
    const size_t queuedBefore = z->core->QueuedCount();  // the restore and the rejoins
    std::vector<std::string> outcomes;
    // The second waits its turn behind the first on the same route; both have their deadline.
    for (const char* arg : {"gone", "gone too"})
        z->core->Ping(
            Value(arg), [&outcomes](const Args&) { outcomes.push_back("reply"); },
            [&outcomes](const std::string& why) { outcomes.push_back(why); });
    // Two pings add only one entry, since the second is held back until the route is free.
    EXPECT_EQ(z->core->QueuedCount(), queuedBefore + 1);
    ASSERT_TRUE(PumpUntil([&] { return outcomes.size() == 2; }, 4));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"timed out", "timed out"}));
    EXPECT_EQ(z->core->InFlight(), 0u);
    EXPECT_EQ(z->core->QueuedCount(), queuedBefore);  // the first left the outgoing queue too
    ASSERT_TRUE(server_->Start());
    ASSERT_TRUE(PumpUntil([&] { return z->core->IsConnected(); }, 10));
    EXPECT_TRUE(PingAnswered(z, "back"));
    const auto routes = ReceivedRoutes();
    EXPECT_EQ(std::count(routes.begin(), routes.end(), "core/ping"), 1) << "only the ping asked after the return";
    // The reconnect must not give either ping a second outcome.
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(OnlineFaults, ARequestWaitingForTheSignOnFailsAtItsDeadline) {
    server_->Kill();
    ZephInit* z = ZephInit::Instance();
    // The test compares against this count, so it does not depend on what already waits for the
    // sign-on.
    const size_t waitingBefore = z->signOnServer.size();
    bool ran = false;
    std::vector<std::string> failures;
    z->AfterSignOn([&] { ran = true; }, [&](const std::string& why) { failures.push_back(why); });
    EXPECT_EQ(z->signOnServer.size(), waitingBefore + 1);
    ASSERT_TRUE(PumpUntil([&] { return !failures.empty(); }, 4));
    EXPECT_EQ(failures, (std::vector<std::string>{"timed out"}));
    EXPECT_EQ(z->signOnServer.size(), waitingBefore);  // it left the wait
    ASSERT_TRUE(server_->Start());
    ASSERT_TRUE(PumpUntil([&] { return z->signed_; }, 10));
    // Signing on runs the waiting work, so a few more frames would reveal an entry that had failed
    // but was still kept.
    PumpFor(0.2);
    EXPECT_FALSE(ran);
    EXPECT_EQ(failures.size(), 1u);
    // Asked once signed on, the same work runs.
    z->AfterSignOn([&] { ran = true; }, [&](const std::string& why) { failures.push_back(why); });
    // Nothing is pumped in between: once signed on, the work runs within the call.
    EXPECT_TRUE(ran);
}

TEST_F(OnlineFaults, ALostSignOnReplyIsRetriedOnANewConnection) {
    // The sign-on request arrives but its answer is withheld, so the client can only learn of the
    // failure from its own deadline.
    server_->Control(R"({"op":"drop-replies","pattern":"sign/handid"})");
    ZephInit* z = ZephInit::Instance();
    bool waited = false;
    z->OnSignOnServer([&] { waited = true; });
    ASSERT_TRUE(PumpUntil([&] { return CountLogged("sign-on failed") >= 1; }));
    // Without a pattern the command ends the dropping. It is sent only after a failure is logged,
    // so the first connection cannot have signed on and the second one makes the count of 2 below.
    server_->Control(R"({"op":"drop-replies"})");
    ASSERT_TRUE(PumpUntil([&] { return z->signed_; }));
    EXPECT_TRUE(waited);
    EXPECT_TRUE(Zeph::Client::IsValidId(z->core->id()));
    EXPECT_EQ(Connections(), 2);
}

TEST_F(OnlineFaults, ADroppedConnectionComesBackOnceAndAFlappingLinkLeavesOneSocket) {
    ZephInit* z = SignedOn();
    int closes = 0;
    // The capture copies the present handler before the assignment replaces it. Calling that copy
    // keeps the client's own reaction to a close, which would otherwise be lost.
    z->core->onClose = [&, inner = z->core->onClose] {
        ++closes;
        inner();
    };
    for (int flap = 0; flap < 4; ++flap) {
        server_->Control(R"({"op":"drop"})");
        ASSERT_TRUE(PumpUntil([&] { return !z->core->IsConnected(); })) << flap;
        ASSERT_TRUE(PumpUntil([&] { return z->core->IsConnected(); })) << flap;
    }
    EXPECT_EQ(closes, 4);
    EXPECT_TRUE(PingAnswered(z, "after"));
    EXPECT_EQ(OpenSockets(), 1);
    // One connection from the sign-on and one for each of the four drops make 5, of which only the
    // last is still open.
    EXPECT_EQ(Connections(), 5);
}

TEST_F(OnlineFaults, AStalledHandshakeTimesOutAndIsTriedAgain) {
    // The connection opens but its handshake is not completed, so the attempt has to end by its
    // own limit of 1.5 seconds; the 6 seconds below leave room for that.
    server_->Control(R"({"op":"stall-namespace","on":true})");
    ZephInit* z = ZephInit::Instance();
    ASSERT_TRUE(PumpUntil([&] { return CountLogged("OnConnectionFail()") >= 1; }, 6));
    EXPECT_FALSE(z->core->IsConnected());
    server_->Control(R"({"op":"stall-namespace","on":false})");
    ASSERT_TRUE(PumpUntil([&] { return z->signed_ && z->core->IsConnected(); }, 8));
    // At least the stalled attempt and the one that succeeded. The single open socket then shows
    // that the stalled one was closed and not just forgotten.
    EXPECT_GE(z->core->w->attempts(), 2);
    EXPECT_EQ(OpenSockets(), 1);
}

TEST_F(OnlineFaults, LostPingsEndTheConnectionAndItReconnects) {
    ZephInit* z = SignedOn();
    // The socket itself stays up and only the heartbeat stops. With an interval of 400 ms and a
    // timeout of 1000 ms, about 1.4 seconds of silence should end the connection, well within the
    // 5 seconds allowed.
    server_->Control(R"({"op":"pings","on":false})");
    ASSERT_TRUE(PumpUntil([&] { return !z->core->IsConnected(); }, 5));
    // The pings have to return before the client does, or the new connection would die of the same
    // silence.
    server_->Control(R"({"op":"pings","on":true})");
    ASSERT_TRUE(PumpUntil([&] { return z->core->IsConnected(); }, 5));
    EXPECT_TRUE(PingAnswered(z, "alive"));
}

TEST_F(OnlineFaults, CloseWhileConnectingLeavesNoConnectionBehind) {
    server_->Control(R"({"op":"stall-upgrade","on":true})");
    ZephInit* z = ZephInit::Instance();
    // Long enough for the attempt to begin and shorter than its limit of 1.5 seconds, so Close
    // comes in the middle of connecting.
    PumpFor(0.2);
    z->Close();
    server_->Control(R"({"op":"stall-upgrade","on":false})");
    // The server is now free to finish the upgrade, and the time also exceeds the reconnect delay
    // of 0.2 seconds, so a surviving attempt or a scheduled retry would show up here.
    PumpFor(1.0);
    EXPECT_FALSE(z->core->IsConnected());
    EXPECT_EQ(OpenSockets(), 0);
    EXPECT_EQ(z->core->w->current, Zeph::SocketIOConnection::State::Closed);
    z->core->Connect();  // a resume opens it again
    EXPECT_TRUE(PumpUntil([&] { return z->core->IsConnected(); }));
}

TEST_F(OnlineFaults, ReconnectsWhileTheGamesTimeScaleIsZero) {
    ZephInit* z = SignedOn();
    // At scale 0 the game's scaled time stands still, so a reconnect delay measured by it would
    // never run out.
    Engine::Time::SetTimeScale(0);
    server_->Control(R"({"op":"drop"})");
    ASSERT_TRUE(PumpUntil([&] { return !z->core->IsConnected(); }));
    EXPECT_TRUE(PumpUntil([&] { return z->core->IsConnected(); }));
    EXPECT_TRUE(PingAnswered(z, "paused"));
}

TEST_F(OnlineFaults, ALateReplyNeverAnswersTheNextRequest) {
    ZephInit* z = SignedOn();
    // The answer takes 1.8 seconds against a deadline of 1, so it is still on its way for about
    // 0.8 seconds after the request has failed.
    server_->Control(R"({"op":"delay","pattern":"core/ping","ms":1800})");
    std::string first, second, why;
    z->core->Ping(Value("slow"), [&](const Args& a) { first = *a[0].If<std::string>(); }, [&](const std::string& w) { why = w; });
    ASSERT_TRUE(PumpUntil([&] { return !why.empty(); }, 4));
    EXPECT_EQ(why, "timed out");
    server_->Control(R"({"op":"delay","ms":0})");
    // This ping uses the same route as the late answer. If replies were matched by route alone,
    // "slow" could be taken for the answer to "next".
    z->core->Ping(Value("next"), [&](const Args& a) { second = *a[0].If<std::string>(); });
    ASSERT_TRUE(PumpUntil([&] { return !second.empty(); }, 4));
    EXPECT_EQ(second, "next");
    EXPECT_TRUE(first.empty());  // the timed-out request had its one outcome
}

TEST_F(OnlineFaults, ARequestWrittenBeforeTheConnectionClosedFailsOnce) {
    ZephInit* z = SignedOn();
    // Three seconds is beyond the request's deadline of 1 second, so no reply can arrive during
    // the test's first part.
    server_->Control(R"({"op":"delay","pattern":"core/ping","ms":3000})");
    int outcomes = 0;
    std::string why;
    z->core->Ping(Value("lost"), [&](const Args&) { ++outcomes; }, [&](const std::string& w) {
        ++outcomes;
        why = w;
    });
    // Time enough to write the request, yet short of its deadline, so that the drop decides the
    // outcome: "connection closed" and not "timed out".
    PumpFor(0.3);
    server_->Control(R"({"op":"drop"})");
    ASSERT_TRUE(PumpUntil([&] { return outcomes > 0; }));
    EXPECT_EQ(why, "connection closed");
    server_->Control(R"({"op":"delay","ms":0})");
    ASSERT_TRUE(PumpUntil([&] { return z->core->IsConnected(); }));
    // The argument is the same on purpose: were the failed request still held, this one would join
    // it, as equal requests do, and get no answer.
    EXPECT_TRUE(PingAnswered(z, "lost"));  // the route is free again
    EXPECT_EQ(outcomes, 1);
}

TEST_F(OnlineFaults, RequestsCoalesceByRouteAndArguments) {
    ZephInit* z = SignedOn();
    // Removes the sign-on's routes from the record, so the comparison at the end sees only the
    // pings.
    server_->Control(R"({"op":"clear"})");
    std::vector<std::string> got;
    auto record = [&](const std::string& who) { return [&got, who](const Args& a) { got.push_back(who + "=" + *a[0].If<std::string>()); }; };
    z->core->Ping(Value("x"), record("x1"));
    z->core->Ping(Value("x"), record("x2"));
    z->core->Ping(Value("y"), record("y"));
    ASSERT_TRUE(PumpUntil([&] { return got.size() == 3; }));
    // The second "x" shares the request of the first and both callbacks get its one reply, while
    // "y" differs in its argument and is sent separately: three callbacks, two messages.
    EXPECT_EQ(got, (std::vector<std::string>{"x1=x", "x2=x", "y=y"}));
    EXPECT_EQ(ReceivedRoutes(), (std::vector<std::string>{"core/ping", "core/ping"}));
}

// The bad frames include one of 1.2 MB, which a loaded machine can take longer to refuse than the
// suite's quick heartbeat allows; the heartbeat is not what this test is about.
class OnlineBadFrames : public OnlineFaults {
protected:
    ZephTest::OnlineServer::Options ServerOptions() const override {
        ZephTest::OnlineServer::Options o;
        o.pingTimeoutMs = 10000;
        return o;
    }
};

TEST_F(OnlineBadFrames, MalformedAndForgedFramesAreLoggedOnceAndTheConnectionStays) {
    ZephInit* z = SignedOn();
    const std::string id = z->core->id();
    // Counts every log entry that is not a plain message, so warnings and errors both count as
    // reports.
    auto reports = [&] {
        size_t n = 0;
        for (auto& l : logged()) n += l.type != Engine::LogType::Log;
        return n;
    };
    const size_t before = reports();
    // A hundred arrays inside one another: well-formed JSON, but its first element is no route
    // name.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // The frames work inwards: raw packets that are malformed or meant for another namespace, then
    // payloads that cannot be decrypted, then readable payloads that are no usable message. Each
    // has to cause exactly one report, so a frame added here raises the expected count by itself.
    const std::vector<json> frames = {
        {{"op", "inject"}, {"raw", true}, {"payload", "42garbage"}},
        {{"op", "inject"}, {"raw", true}, {"payload", "9zz"}},
        {{"op", "inject"}, {"raw", true}, {"payload", "42[\"message\",5]"}},
        {{"op", "inject"}, {"raw", true}, {"payload", "42/other,[\"message\",\"x\"]"}},
        {{"op", "inject"}, {"payload", "!!! not base64"}},
        {{"op", "inject"}, {"payload", Zeph::AES::Encrypt("[\"core/ping\"]", "otherkeyotherkey")}},
        {{"op", "inject"}, {"plain", true}, {"payload", "not json at all"}},
        {{"op", "inject"}, {"plain", true}, {"payload", "{}"}},
        {{"op", "inject"}, {"plain", true}, {"payload", "[]"}},
        {{"op", "inject"}, {"plain", true}, {"payload", "[5, 6]"}},
        {{"op", "inject"}, {"plain", true}, {"payload", deep}},
        {{"op", "inject"}, {"plain", true}, {"payload", "[\"no/such\\nroute\"]"}},
        // A forged sign-on answer nobody asked for changes no identity.
        {{"op", "inject"}, {"plain", true}, {"payload", "[\"sign/handid\",\"forged\",\"token\"]"}},
        {{"op", "inject"}, {"plain", true}, {"payload", "[\"core/ping\",\"" + std::string(1200000, 'x') + "\"]"}},
    };
    for (const json& f : frames) Inject(f);
    // Every frame is answered by its report; a loaded machine takes longer than a quiet one.
    PumpUntil([&] { return reports() - before >= frames.size(); });
    PumpFor(0.5);  // and nothing more comes after
    // Taken before the ping below, so that nothing the ping might log is counted against the
    // frames.
    const size_t after = reports();
    EXPECT_TRUE(z->core->IsConnected());
    EXPECT_EQ(z->core->id(), id);
    EXPECT_EQ(Connections(), 1);
    for (auto& l : logged())
        if (l.text.find("disconnected") != std::string::npos) ADD_FAILURE() << l.text;
    EXPECT_TRUE(PingAnswered(z, "still here"));
    EXPECT_EQ(after - before, frames.size());  // each bad frame reported once, as a warning or an error
    // A report may say what was wrong with a frame but must not quote its content.
    for (auto& l : logged()) EXPECT_EQ(l.text.find("not json at all"), std::string::npos) << l.text;
}

class OnlineRogueServer : public ZephTest::OnlineFixture {
protected:
    ZephTest::OnlineServer::Options ServerOptions() const override {
        ZephTest::OnlineServer::Options o;
        o.rogueCertificate = true;
        return o;
    }
};

TEST_F(OnlineRogueServer, ACertificateTheTrustedCaDidNotSignIsRefused) {
    ZephInit* z = ZephInit::Instance();
    // Waiting for a second failure shows that the retry is refused as well, not just the first
    // attempt.
    ASSERT_TRUE(PumpUntil([&] { return CountLogged("OnConnectionFail()") >= 2; }, 6));
    EXPECT_FALSE(z->core->IsConnected());
    EXPECT_FALSE(z->signed_);
    EXPECT_GE(CountLogged("certificate refused"), 1u);
}

}  // namespace
