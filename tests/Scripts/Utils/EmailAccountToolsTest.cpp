/*
 * Covers the helpers around an email account: checking and trimming an address, building a key
 * from several names, signing out, and narrowing the log. The sign-in lives in global preferences,
 * which the tests write and read directly. The log filter is static, so TearDown resets it before
 * the store fixture is taken down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Scripts/Utils/RedisUtils.h"
#include "Scripts/Utils/Tools.h"
#include "Scripts/Utils/test.h"
#include "Zeph/Log.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

class EmailAccountToolsTest : public ZephTest::StoreFixture {
protected:
    void TearDown() override {
        // Without this the filter set by the debug component would carry over into later tests and
        // hide their messages.
        Zeph::Log::enabled.reset();
        StoreFixture::TearDown();
    }
    // Counts entries, not occurrences: an entry that holds the text twice still adds one.
    size_t CountLogged(const std::string& text) const {
        size_t n = 0;
        for (auto& l : logged()) n += l.text.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(EmailAccountToolsTest, AddressesAreCheckedWhole) {
    struct Case {
        const char* text;
        bool valid;
    };
    // The last label needs at least two letters and no digit: ".cz" passes, ".c" and ".c0m" fail.
    // Spaces and a trailing newline fail as well, since the check doesn't trim; callers have Trim
    // for that.
    const std::vector<Case> cases = {
        {"mira@example.com", true},   {"m.i+r_a%-1@sub.example.co", true}, {"mira@example.c", false},
        {"mira@example.cz", true},    {"miraexample.com", false},          {"mira@@example.com", false},
        {"@example.com", false},      {"mira@.com", false},                 {"mira@example", false},
        {"mira@example.c0m", false},  {" mira@example.com", false},        {"mira@exa mple.com", false},
        {"", false},                  {"mira@example.com\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Tools::IsValidEmailAddress(c.text), c.valid) << c.text;
    EXPECT_EQ(Tools::Trim("  mira@example.com \t"), "mira@example.com");
    EXPECT_EQ(Tools::Trim(" \n "), "");
    // The names are sorted before they are joined, so the same names give the same key in whatever
    // order they come.
    EXPECT_EQ(RedisUtils::UniqueKey({"b", "a", "c"}), "a_b_c");
}

TEST_F(EmailAccountToolsTest, SigningOutForgetsTheSignInButNotTheAddress) {
    for (const char* key : {"EmailLogin", "EmailConfirmed"}) Tools::SetPrefGlobalBool(key, true);
    Tools::SetPrefGlobalString("EmailSent", "mira@example.com");
    Tools::SetPrefGlobalString("Email", "mira@example.com");
    EXPECT_TRUE(Tools::IsEmailLoggedIn());
    Tools::EmailSignOut();
    EXPECT_FALSE(Tools::IsEmailLoggedIn());
    // Asks whether the keys exist, because a stored false would also read as signed out; signing
    // out must remove them.
    for (const char* key : {"EmailLogin", "EmailConfirmed", "EmailSent"}) EXPECT_FALSE(Tools::ExistsPrefKey(key)) << key;
    EXPECT_EQ(Tools::GetPrefGlobalString("Email", ""), "mira@example.com");
}

TEST_F(EmailAccountToolsTest, TheDebugComponentNarrowsTheLogToWireMessages) {
    Zeph::Log::Info(Zeph::LogTag::REDIS, "before");
    // The filter applies as soon as the component is added, with no frame in between, so "hidden"
    // is already dropped.
    Engine::GameObject::Create("Debug")->AddComponent<test>();
    Zeph::Log::Info(Zeph::LogTag::REDIS, "hidden");
    Zeph::Log::Info(Zeph::LogTag::MSG, "shown");
    // Test and Error messages pass the filter whatever their tag: "errors too" carries the same
    // REDIS tag as "hidden".
    Zeph::Log::Test("always");
    Zeph::Log::Error(Zeph::LogTag::REDIS, "errors too");
    EXPECT_EQ(CountLogged("before"), 1u);
    EXPECT_EQ(CountLogged("hidden"), 0u);
    EXPECT_EQ(CountLogged("shown"), 1u);
    EXPECT_EQ(CountLogged("always"), 1u);
    EXPECT_EQ(CountLogged("errors too"), 1u);
}

}  // namespace
