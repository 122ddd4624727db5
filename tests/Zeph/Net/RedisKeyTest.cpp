/*
 * Runs RedisKey batches and text search against the fixture's server, which decides for each
 * player which keys and commands it will serve. A builder collects commands, Then sends them as
 * one batch, and the results come back as one list in command order. Ask wraps that round trip and
 * gives the outcome as text, so a test compares a whole batch with one string. The refusal test
 * writes a second player's record first and reads it again at the end, to see that nothing in
 * between has changed it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Zeph/Cache.h"
#include "Zeph/Client.h"
#include "Zeph/RedisKey.h"
#include "Zeph/RedisSearch.h"
#include "Zeph/SimpleCast.h"
#include "tests/Zeph/Net/OnlineFixture.h"

namespace {

using Zeph::Args;
using Zeph::RedisKey;
using Zeph::Value;

// JSON text shows the difference between a number, a string and null, which the expected results
// depend on.
std::string Json(const Args& a) { return Zeph::SimpleCast::Json(Value(Value::List(a))); }

class RedisKeyTest : public ZephTest::OnlineFixture {
protected:
    // A second player, on a connection of its own.
    std::unique_ptr<Zeph::Client> OtherPlayer() {
        auto other = std::make_unique<Zeph::Client>(server_->Url(), ZephTest::OnlineServer::kWireKey);
        other->enqueue = [](std::function<void()> work) { work(); };
        bool signedOn = false;
        other->SignHandId([&] { signedOn = true; }, "");
        EXPECT_TRUE(PumpUntil([&] { return signedOn; }));
        return other;
    }
    // One batch of `build` on `key` through `core`; its results, or "failed: why".
    std::string Ask(Zeph::Client* core, const std::string& key, const std::function<void(RedisKey&)>& build) {
        RedisKey builder(nullptr, Value(key));
        // The builder is made without an initialiser, so it has no connection until core is set;
        // this is also what lets one helper ask as either player.
        builder.core = core;
        build(builder);
        std::string got;
        // Either outcome leaves got non-empty, as even an empty result list prints as "[]", so an
        // empty got can only mean that the wait goes on.
        builder.Then([&](const Args& r) { got = Json(r); }, [&](const std::string& why) { got = "failed: " + why; });
        EXPECT_TRUE(PumpUntil([&] { return !got.empty(); })) << key;
        return got;
    }
};

TEST_F(RedisKeyTest, BuildersSendOneObjectPerCommandInArgumentOrder) {
    struct Case {
        std::function<void(RedisKey&)> build;
        const char* json;
    };
    // These batches are read from Pending and never sent. The arguments stand in the order the
    // server expects, not that of the C++ call: LRem(x, 2) becomes [2,"x"]. WITHSCORES is added
    // only when the flag is true.
    const std::vector<Case> cases = {
        {[](RedisKey& k) { k.Get().Set(Value("v")); }, R"([{"GET":[]},{"SET":["v"]}])"},
        {[](RedisKey& k) { k.ZRange(0, -1, true); }, R"([{"ZRANGE":[0,-1,"WITHSCORES"]}])"},
        {[](RedisKey& k) { k.ZRevRange(0, -1, false); }, R"([{"ZREVRANGE":[0,-1]}])"},
        {[](RedisKey& k) { k.LRem(Value("x"), 2); }, R"([{"LREM":[2,"x"]}])"},
        {[](RedisKey& k) { k.HDel({"a", "b"}).AddMethod(RedisKey::Command::PING); }, R"([{"HDEL":["a","b"]},{"PING":[]}])"},
    };
    for (const Case& c : cases) {
        RedisKey k(nullptr, Value("me:x"));
        c.build(k);
        EXPECT_EQ(Zeph::SimpleCast::Json(Value(k.Pending())), c.json);
    }
    EXPECT_STREQ(RedisKey::CommandName(RedisKey::Command::ZSCORE), "ZSCORE");
    EXPECT_TRUE(RedisKey::IsRead(RedisKey::Command::ZSCORE));
    EXPECT_FALSE(RedisKey::IsRead(RedisKey::Command::DECR));
    EXPECT_STREQ(RedisKey::CommandName(RedisKey::Command::ZSCAN), "ZSCAN");
    // A lifetime of 0 keeps nothing, not even for a Get right after the Set.
    Zeph::Cache never(0);
    never.Set("h", Value(1));
    EXPECT_FALSE(never.Get("h").has_value());
    Zeph::Cache live(60);
    live.Set("h", Value(1));
    EXPECT_EQ(live.Get("h"), Value(1));
}

TEST_F(RedisKeyTest, APlayerRunsCommandsOnItsOwnKeysWithTheEncodingsTheClientDecodes) {
    ZephInit* z = SignedOn();
    Zeph::Client* me = z->core.get();
    const std::string record = me->id() + ":VeldrinsUser";
    // The record is stored as text, so it comes back as one string with escaped quotes and not as
    // a dictionary.
    EXPECT_EQ(Ask(me, record, [](RedisKey& k) { k.Set(Value(R"({"dudoVevare":[6,5]})")).Get(); }), R"(["OK","{\"dudoVevare\":[6,5]}"])");
    const std::string own = me->id() + ":prefs";
    // Each HSET adds a new field and answers 1. In a hash, a list such as [7,1] comes back as a
    // list and plain text as text.
    EXPECT_EQ(Ask(me, own, [](RedisKey& k) { k.HSet("a", Value(Value::List{7, 1})).HSet("b", "t").HGet("b").HGetAll(); }),
              R"([1,1,"t",{"a":[7,1],"b":"t"}])");
    // ZADD adds one member and answers 1, ZINCRBY gives the new score 10 + 5 = 15, ZSCORE confirms
    // it, and the unknown q has no score, hence null.
    EXPECT_EQ(Ask(me, me->id() + ":rank", [](RedisKey& k) { k.ZAdd(10, "p").ZIncrBy(5, "p").ZScore("p").ZScore("q"); }),
              "[1,15,15,null]");
    // Two builders in flight get their own replies.
    std::string a, b;
    // Both builders use the same key, so the key alone could not tell their replies apart.
    RedisKey ka(z, Value(own)), kb(z, Value(own));
    ka.HGet("b").Then([&](const Args& r) { a = Json(r); });
    kb.Exists().Then([&](const Args& r) { b = Json(r); });
    ASSERT_TRUE(PumpUntil([&] { return !a.empty() && !b.empty(); }));
    EXPECT_EQ(a, R"(["t"])");
    EXPECT_EQ(b, "[1]");
    // Text search: a player's own entry only.
    auto names = z->Use<Zeph::RedisSearch>(Value("names"));
    names->Index("Mira of Harbor", me->id());
    names->Index("forged", "someone-else");
    std::string found;
    // One word of the indexed text is enough, and its case does not matter: "harbor" finds "Mira
    // of Harbor".
    names->Query("harbor", [&](const Args& r) { found = Json(r); });
    ASSERT_TRUE(PumpUntil([&] { return !found.empty(); }));
    EXPECT_EQ(found, "[\"" + me->id() + "\"]");
    names->Remove(me->id());
    // Emptied first, or the next wait would end at once on the old answer.
    found.clear();
    names->Query("mira", [&](const Args& r) { found = Json(r); });
    ASSERT_TRUE(PumpUntil([&] { return !found.empty(); }));
    EXPECT_EQ(found, "[]");
}

TEST_F(RedisKeyTest, EverythingElseIsRefusedAndARefusedBatchRunsNothing) {
    ZephInit* z = SignedOn();
    Zeph::Client* me = z->core.get();
    auto other = OtherPlayer();
    const std::string theirs = other->id() + ":VeldrinsUser";
    // Shows that the owner may write this record, so the refusals below depend on who asks and not
    // on the key's form.
    ASSERT_EQ(Ask(other.get(), theirs, [](RedisKey& k) { k.Set(Value(R"({"dudoVevare":[1]})")); }), R"(["OK"])");
    struct Case {
        std::string key;
        std::function<void(RedisKey&)> build;
        const char* refused;
    };
    // A refused batch is still answered, with one null for each command: [null] for one,
    // [null,null] for two. A player's own key is no guarantee either, since the kind of command
    // and the value written count too.
    const std::vector<Case> cases = {
        {theirs, [](RedisKey& k) { k.Get(); }, "[null]"},
        {theirs, [](RedisKey& k) { k.Set(Value("{}")).Del(); }, "[null,null]"},
        {other->id() + ":prefs", [](RedisKey& k) { k.HGetAll(); }, "[null]"},
        {"UsersEmailPending", [](RedisKey& k) { k.LRange(0, -1); }, "[null]"},
        {"UsersEmailConfirmed", [&](RedisKey& k) { k.ZRem(other->id()); }, "[null]"},
        {"somewhere", [](RedisKey& k) { k.Get(); }, "[null]"},
        {me->id() + ":prefs", [](RedisKey& k) { k.AddMethod(RedisKey::Command::MGET, {"x"}); }, "[null]"},
        {me->id() + ":VeldrinsUser", [](RedisKey& k) { k.Set(Value(R"({"dudoVevare":[9]})")); }, "[null]"},
        {me->id() + ":VeldrinsUser", [](RedisKey& k) { k.HGetAll(); }, "[null]"},
        // One refused command refuses the batch: the SET before it is not run either.
        {me->id() + ":VeldrinsUser", [](RedisKey& k) { k.Set(Value(R"({"dudoVevare":[2]})")).AddMethod(RedisKey::Command::TTL); }, "[null,null]"},
    };
    for (const Case& c : cases) EXPECT_EQ(Ask(me, c.key, c.build), c.refused) << c.key;
    // The other player's record still holds what its owner wrote, in spite of the SET and DEL
    // tried above.
    EXPECT_EQ(Ask(other.get(), theirs, [](RedisKey& k) { k.Get(); }), R"(["{\"dudoVevare\":[1]}"])");
    // Three of the batches above were aimed at this record, two of them with a SET, and none of
    // them has created it.
    EXPECT_EQ(Ask(me, me->id() + ":VeldrinsUser", [](RedisKey& k) { k.Exists(); }), "[0]");
    // Keys that would change the route are refused before anything is sent.
    for (const std::string key : {"a/b", "a*", "a#1", "a b"}) EXPECT_EQ(Ask(me, key, [](RedisKey& k) { k.Get(); }), "failed: refused");
    // A builder without commands reports a failure of its own and not an empty result list.
    EXPECT_EQ(Ask(me, me->id() + ":x", [](RedisKey&) {}), "failed: no command");
}

}  // namespace
