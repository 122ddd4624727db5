#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Zeph/Client.h"
#include "tests/Zeph/Net/FakeSocketServer.h"
#include "tests/Zeph/Net/OnlineFixture.h"

namespace {

using ZephTest::FakeSocketServer;

// A client against a fake server that misbehaves in one way: each fault is answered by its own
// log line, the attempt or the connection ends, and the client tries again.
class FaultyServer : public ZephTest::NetFixture {
protected:
    // The fake serves the script; the client connects; true once `line` was logged and a second
    // connection came (the retry).
    bool AnsweredAndRetried(const FakeSocketServer::Script& script, const std::string& line) {
        fake_ = std::make_unique<FakeSocketServer>(script);
        if (!fake_->ok()) return false;
        PointAt(fake_->Url(), fake_->CaFile());
        Zeph::NetSettings& s = Zeph::NetSettings::Current();
        s.pingIntervalSeconds = 0.3;  // the heartbeat a bad announcement falls back to
        s.pingTimeoutSeconds = 0.3;
        s.maxFrameBytes = 4096;
        mark_ = logged().size();
        client_ = std::make_unique<Zeph::Client>(s.url, s.wireKey);
        if (PumpUntil([&] { return LoggedSince(line) >= 1 && fake_->connections() >= 2; }, 6)) return true;
        for (size_t i = mark_; i < logged().size(); ++i) ADD_FAILURE() << "logged: " << logged()[i].text;
        return false;
    }
    // Lines with `text` logged since the last case began.
    size_t LoggedSince(const std::string& text) const {
        size_t n = 0;
        for (size_t i = mark_; i < logged().size(); ++i) n += logged()[i].text.find(text) != std::string::npos;
        return n;
    }
    void TearDown() override {
        client_.reset();
        NetFixture::TearDown();
        fake_.reset();
    }

    std::unique_ptr<FakeSocketServer> fake_;
    std::unique_ptr<Zeph::Client> client_;
    size_t mark_ = 0;
};

struct BadOpen {
    std::string open;
    std::string line;
};

TEST_F(FaultyServer, AnOpenPacketWithAMissingOrWrongTypedFieldEndsTheAttemptNamingTheField) {
    const std::vector<BadOpen> cases = {
        {FakeSocketServer::OpenPacket(""), "field \"sid\" is missing"},
        {FakeSocketServer::OpenPacket("5"), "field \"sid\" is not a non-empty text"},
        {FakeSocketServer::OpenPacket("\"\""), "field \"sid\" is not a non-empty text"},
        {FakeSocketServer::OpenPacket("\"fake\"", "\"x\""), "field \"pingInterval\" is not a number"},
        {FakeSocketServer::OpenPacket("\"fake\"", ""), "field \"pingInterval\" is missing"},
        {FakeSocketServer::OpenPacket("\"fake\"", "400", "null"), "field \"pingTimeout\" is not a number"},
        {FakeSocketServer::OpenPacket("\"fake\"", "400", ""), "field \"pingTimeout\" is missing"},
        {FakeSocketServer::OpenPacket("\"fake\"", "400", "400", "-1"), "field \"maxPayload\" is not a whole number"},
        {FakeSocketServer::OpenPacket("\"fake\"", "400", "400", "\"1e6\""), "field \"maxPayload\" is not a whole number"},
        {FakeSocketServer::OpenPacket("\"fake\"", "400", "400", ""), "field \"maxPayload\" is missing"},
    };
    for (const BadOpen& c : cases) {
        SCOPED_TRACE(c.open);
        EXPECT_TRUE(AnsweredAndRetried({c.open}, "open packet refused: " + c.line));
        EXPECT_EQ(CountLogged("attempt timed out"), 0u);  // it ended at once, not at its deadline
        EXPECT_FALSE(client_->IsConnected());
        client_.reset();
        fake_.reset();
    }
}

TEST_F(FaultyServer, APingIntervalOrTimeoutOutOfBoundsIsLoggedAndASilentServerStillDeclaredDead) {
    const std::vector<BadOpen> cases = {
        {FakeSocketServer::OpenPacket("\"fake\"", "400", "0"), "pingTimeout 0 ms is outside 1 ms to 10 minutes; 300 ms used"},
        {FakeSocketServer::OpenPacket("\"fake\"", "400", "-5"), "pingTimeout -5 ms is outside"},
        {FakeSocketServer::OpenPacket("\"fake\"", "1e300", "400"), "pingInterval 1e+300 ms is outside 1 ms to 10 minutes; 300 ms used"},
        {FakeSocketServer::OpenPacket("\"fake\"", "600001", "400"), "pingInterval 600001 ms is outside"},
    };
    for (const BadOpen& c : cases) {
        SCOPED_TRACE(c.open);
        // The fake connects the namespace and then never pings.
        EXPECT_TRUE(AnsweredAndRetried({c.open, true}, c.line));
        EXPECT_GE(LoggedSince("no ping from the server"), 1u);
        client_.reset();
        fake_.reset();
    }
}

TEST_F(FaultyServer, AnOversizedFrameClosesTheLinkWithTheSizeLimitsOwnLine) {
    // The platform reads messages up to twice the wire cap and a little (4096 here).
    EXPECT_TRUE(AnsweredAndRetried({FakeSocketServer::OpenPacket(), true, 20000},
                                   "incoming frame of 20000 bytes over the size limit of 9216 bytes"));
    EXPECT_EQ(CountLogged("connection lost"), 0u);
}

}  // namespace
