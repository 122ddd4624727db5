#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Zeph/Client.h"
#include "Zeph/RedisKey.h"
#include "Zeph/SimpleCast.h"
#include "tests/Zeph/Net/OnlineFixture.h"

namespace {

using Zeph::Args;
using Zeph::RedisKey;
using Zeph::Value;

// The e-mail sign-in on the server: it makes the code, mails it (to the test mailbox), and checks it.
class EmailCodeTest : public ZephTest::OnlineFixture {
protected:
    // Asks for a code for `address`: 1 when one was mailed, 0 when refused.
    int RequestCode(ZephInit* z, const std::string& address) {
        Value::Dict request;
        request.Set("email", Value(address));
        request.Set("code", Value("1111"));  // a client's own code is ignored
        int issued = -1;
        z->Use<RedisKey>(Value("UsersEmailPending"))->RPush({Value(request)}).Then([&](const Args& r) {
            issued = !r.empty() && r[0].If<int32_t>() ? *r[0].If<int32_t>() : -2;
        });
        EXPECT_TRUE(PumpUntil([&] { return issued != -1; }));
        return issued;
    }
    std::string Mailed(const std::string& address) const {
        const auto box = nlohmann::json::parse(server_->Control(R"({"op":"mailbox"})"), nullptr, false);
        return box.is_object() ? box["mailbox"].value(address, "") : "";
    }
    void Advance(int seconds) { server_->Control(R"({"op":"advance","seconds":)" + std::to_string(seconds) + "}"); }
    // "" when signed in, else the server's reason.
    std::string SignIn(ZephInit* z, const std::string& address, const std::string& code) {
        std::string outcome;
        z->Auth(ZephInit::AuthProvider::email, address, code, [&] { outcome = "ok"; }, [&](const std::string& why) { outcome = why; });
        EXPECT_TRUE(PumpUntil([&] { return !outcome.empty(); }));
        return outcome == "ok" ? "" : outcome;
    }
    static std::string Wrong(const std::string& code) { return code == "1234" ? "4321" : "1234"; }
};

TEST_F(EmailCodeTest, OnlyTheMailedCodeSignsInOnceAndWithinTenMinutes) {
    ZephInit* z = SignedOn();
    const std::string device = z->core->id();
    ASSERT_EQ(RequestCode(z, "  Player@Example.com "), 1);
    const std::string code = Mailed("player@example.com");
    ASSERT_EQ(code.size(), 4u);
    EXPECT_NE(code, "1111");
    EXPECT_EQ(SignIn(z, "player@example.com", ""), "bad_code");
    EXPECT_EQ(SignIn(z, "player@example.com", Wrong(code)), "bad_code");
    EXPECT_EQ(z->core->id(), device);
    EXPECT_EQ(SignIn(z, "PLAYER@example.com", code), "");  // addresses compare without case
    const std::string account = z->core->id();
    EXPECT_EQ(ZephInit::GetHID(0), account);
    EXPECT_EQ(SignIn(z, "player@example.com", code), "expired") << "a code is used once";

    // A second request within 10 s is throttled; later ones are not, and a code lives 10 minutes.
    EXPECT_EQ(RequestCode(z, "player@example.com"), 0);
    Advance(11);
    ASSERT_EQ(RequestCode(z, "player@example.com"), 1);
    const std::string late = Mailed("player@example.com");
    Advance(601);
    EXPECT_EQ(SignIn(z, "player@example.com", late), "expired");

    // Five wrong tries lock a code, the right one included.
    ASSERT_EQ(RequestCode(z, "player@example.com"), 1);
    const std::string locked = Mailed("player@example.com");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SignIn(z, "player@example.com", Wrong(locked)), "bad_code") << i;
    EXPECT_EQ(SignIn(z, "player@example.com", locked), "locked");

    // Another device signing in with the address becomes the same account.
    z->SignOnAsNewDevice();
    ASSERT_TRUE(PumpUntil([&] { return z->signed_; }));
    EXPECT_NE(z->core->id(), account);
    Advance(11);
    ASSERT_EQ(RequestCode(z, "player@example.com"), 1);
    EXPECT_EQ(SignIn(z, "player@example.com", Mailed("player@example.com")), "");
    EXPECT_EQ(z->core->id(), account);
    // Nothing of it reached the log.
    for (const std::string& secret : {account, device, code, late, std::string("player@example.com"), z->core->token})
        EXPECT_EQ(CountLogged(secret), 0u) << secret;
}

TEST_F(EmailCodeTest, MalformedRequestsMailNothing) {
    ZephInit* z = SignedOn();
    EXPECT_EQ(RequestCode(z, "not-an-address"), 0);
    EXPECT_EQ(RequestCode(z, "a@b.c"), 0);
    EXPECT_EQ(RequestCode(z, std::string(250, 'a') + "@example.com"), 0);
    EXPECT_EQ(server_->Control(R"({"op":"mailbox"})"), R"({"mailbox":{}})");
    EXPECT_EQ(SignIn(z, "nobody@example.com", "1234"), "expired");
}

}  // namespace
