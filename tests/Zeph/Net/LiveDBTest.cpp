#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Net/SocketIOManager.h"
#include "Zeph/LiveDB.h"
#include "tests/Zeph/Net/OnlineFixture.h"

namespace {

using Zeph::LiveDB;

class LiveDBOnline : public ZephTest::OnlineFixture {
protected:
    ZephTest::OnlineServer::Options ServerOptions() const override {
        ZephTest::OnlineServer::Options o;
        o.tableService = true;
        return o;
    }
    void SetUp() override {
        OnlineFixture::SetUp();
        // This has to follow the base SetUp, which starts the server and resets the current
        // settings to their defaults: the port is not known earlier.
        Zeph::NetSettings::Current().tableUrl = server_->TableUrl();
    }
    void TearDown() override {
        // The first test calls OnApplicationQuit, after which Instance() gives null. The flag is
        // static, so it is put back here rather than carried into the next test.
        LiveDB::applicationIsQuitting = false;
        OnlineFixture::TearDown();
    }
};

TEST_F(LiveDBOnline, WritesAreAcknowledgedPagedAndHookedForTheOthers) {
    SignedOn();
    LiveDB* db = LiveDB::Instance();
    EXPECT_EQ(LiveDB::Instance(), db);
    LiveDB* other = LiveDB::Factory("Other");
    std::vector<std::string> hooked;
    other->HookInsert("scores", [&](const LiveDB::Json& row) { hooked.push_back(row.value("name", "")); });
    // The service tells the sockets connected when a row goes in.
    ASSERT_TRUE(PumpUntil([&] { return other->IsConnected(); }));
    std::vector<int> ids;
    for (const char* name : {"ann", "bob", "cy"})
        db->Insert("scores", {{"name", name}}, [&](const LiveDB::Json& q) { ids.push_back(q["list"][0]["Id"].get<int>()); });
    ASSERT_TRUE(PumpUntil([&] { return ids.size() == 3 && hooked.size() == 3; }));
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(hooked, (std::vector<std::string>{"ann", "bob", "cy"}));

    LiveDB::Json page;
    // Three rows at two a page make the pages ann, bob and cy alone, so page 2 holds one row and
    // is the last, while totalRows still counts all 3.
    db->Read("scores", R"({"page":2,"pageSize":2})", [&](const LiveDB::Json& q) { page = q; });
    ASSERT_TRUE(PumpUntil([&] { return !page.is_null(); }));
    ASSERT_EQ(page["list"].size(), 1u);
    EXPECT_EQ(page["list"][0]["name"], "cy");
    EXPECT_EQ(page["pageInfo"]["totalRows"], 3);
    EXPECT_EQ(page["pageInfo"]["isLastPage"], true);
    EXPECT_EQ(CountLogged("ann"), 0u);  // rows stay out of the log

    db->OnApplicationQuit();
    EXPECT_EQ(LiveDB::Instance(), nullptr);
}

TEST_F(LiveDBOnline, ARequestWithoutASignedOnPlayerIsRefused) {
    // No initialiser signs on here: the request goes without a token.
    LiveDB* db = LiveDB::Factory("Anonymous");
    std::string why;
    bool acked = false;
    db->Insert("scores", {{"name", "x"}}, [&](const LiveDB::Json&) { acked = true; }, [&](const std::string& w) { why = w; });
    ASSERT_TRUE(PumpUntil([&] { return !why.empty(); }));
    EXPECT_EQ(why, "unauthorised");
    EXPECT_FALSE(acked);
}

TEST_F(LiveDBOnline, TheBuiltInAddressIsOneTheClientTakesAndItConnects) {
    // The built-in address is a local development endpoint; the stand-in serves the table on a
    // port of the system's choosing, so the test keeps the built-in scheme and host and takes
    // that port.
    const std::string builtIn = Zeph::NetSettings::Defaults().tableUrl;
    Engine::SocketIOEndpoint endpoint;
    std::string why;
    ASSERT_TRUE(Engine::SocketIOManager::ParseUrl(builtIn, endpoint, &why)) << builtIn << ": " << why;
    EXPECT_EQ(endpoint.host, "127.0.0.1");
    EXPECT_EQ(endpoint.port, "8881");
    const std::string served = server_->TableUrl();
    Zeph::NetSettings::Current().tableUrl = builtIn.substr(0, builtIn.rfind(':')) + served.substr(served.rfind(':'));
    SignedOn();
    LiveDB* db = LiveDB::Factory("BuiltIn");
    ASSERT_TRUE(PumpUntil([&] { return db->IsConnected(); }));
    LiveDB::Json page;
    db->Read("scores", "{}", [&](const LiveDB::Json& q) { page = q; });
    ASSERT_TRUE(PumpUntil([&] { return !page.is_null(); }));
    EXPECT_TRUE(page["list"].is_array());
}

}  // namespace
