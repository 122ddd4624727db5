/*
 * Checks how preference groups reconcile [value, version] entries between a local store, a hash on
 * the server and live room updates. Offline, a KeyStore plays the server over the loopback: a
 * group's call changes the local entry, Run alternates delivering answers with World steps, and
 * the test then compares both sides. Online, several initialisers act as devices of one player,
 * each group with its own local store, and must converge on one value. Routers, live entries, the
 * URL and the network settings are shared across the process, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Zeph/NetSettings.h"
#include "Zeph/OfflineClient.h"
#include "Zeph/OfflineZephInit.h"
#include "Zeph/PrefSync.h"
#include "Zeph/PrefSyncLive.h"
#include "Zeph/Prefs.h"
#include "Zeph/RedisKey.h"
#include "Zeph/WireMessage.h"
#include "tests/Zeph/Net/OnlineFixture.h"

namespace {

using Zeph::PrefSync;
using Zeph::PrefSyncLive;
using Zeph::Value;
using List = Value::List;

// A group whose local entries live in this object, as on another device: one process otherwise
// shares a single save store between its clients.
template <class Base>
class OwnStore : public Base {
public:
    using Base::Base;
    std::map<std::string, Value> store;

protected:
    Value LoadLocal(const std::string& name) const override {
        auto it = store.find(name);
        return it == store.end() ? Value() : it->second;
    }
    // Storing null removes the entry, and LoadLocal gives null for a missing one, so null and
    // absent are the same thing to the group.
    void StoreLocal(const std::string& name, const Value& value) override {
        if (value.IsNull()) store.erase(name);
        else store[name] = value;
    }
};

// A key store reached over the offline loopback: it hears everything the local users send, runs
// the hash commands and answers numbered ones when `Flush` runs (or never, while `hold`).
class KeyStore {
public:
    KeyStore() : client_("keystore") {
        // The handler captures this, so a KeyStore must stay at one address; the fixture holds it
        // by unique_ptr.
        client_.onMessage = [this](const std::string& data) { Handle(data); };
    }
    void Flush() {
        if (hold) return;
        std::vector<std::string> out;
        // The queue is emptied before anything is sent, so a request provoked by one of these
        // answers adds to a fresh replies_ and not to the vector being walked.
        out.swap(replies_);
        for (auto& r : out) client_.SendString(r);
    }
    // commands is never cleared, so the count covers the whole test; compare it with an earlier
    // count to measure a single step.
    int Count(const std::string& command) const {
        int n = 0;
        for (auto& c : commands) n += c == command;
        return n;
    }

    std::map<std::string, Value::Dict> hashes;
    std::vector<std::string> commands;  // command names, and "publish" for room messages
    std::vector<List> published;
    // Commands still run on the hashes while this is set; only their answers wait, and the first
    // Flush after it is cleared sends them. An answer skipped under drop is never queued, so it
    // stays lost even after drop is cleared.
    bool hold = false;
    bool drop = false;  // numbered requests are never answered

private:
    // A message is a route followed by commands, each a dictionary from one name to its argument
    // list. For the route "redis/key/me:prefs/7" with {"HSET":["a",[5,1]]}, the 10-character
    // prefix is cut, the key becomes "me:prefs", its field a is set to [5,1], and the answer
    // [route, 1] is queued. Without the "/7" the command runs just the same but nobody is
    // answered.
    void Handle(const std::string& data) {
        const auto msg = Zeph::WireMessage::Decode(data, Zeph::NetSettings::Current().defaultKey, 1 << 20, 64);
        const std::string route = msg.at(0).Text();
        if (route.rfind("core/room/", 0) == 0) {
            commands.push_back("publish");
            // A room message is counted whatever it carries, but its content is kept only when it
            // is a list.
            if (auto* m = msg.at(1).If<List>()) published.push_back(*m);
            return;
        }
        if (route.rfind("redis/key/", 0) != 0) return;
        std::string key = route.substr(10);
        const size_t slash = key.find('/');
        const bool numbered = slash != std::string::npos;
        if (numbered) key.resize(slash);
        // The answer opens with the whole route, suffix included, although key has been cut by
        // now.
        List results{Value(route)};
        for (size_t i = 1; i < msg.size(); ++i) {
            // Each item must be a dictionary with at least one pair; the first pair is taken as
            // the command. Arguments that are not a list count as none, and a command that then
            // needs one throws from at().
            const auto& [name, argsValue] = *msg[i].If<Value::Dict>()->begin();
            const List args = argsValue.If<List>() ? *argsValue.If<List>() : List{};
            commands.push_back(name);
            if (name == "HSET") hashes[key].Set(args.at(0).Text(), args.at(1));
            else if (name == "HDEL") hashes[key].Remove(args.at(0).Text());
            else if (name == "DEL") hashes.erase(key);
            // Testing count first keeps a mere question from creating the key, which hashes[key]
            // would do. A missing key reads as an empty dictionary, and commands other than these
            // two answer 1 whatever they changed.
            if (name == "EXISTS") results.emplace_back(static_cast<int>(hashes.count(key)));
            else if (name == "HGETALL") results.emplace_back(hashes.count(key) ? Value(hashes[key]) : Value(Value::Dict()));
            else results.emplace_back(1);
        }
        if (numbered && !drop) replies_.push_back(Zeph::WireMessage::Encode(results, Zeph::NetSettings::Current().defaultKey));
    }

    Zeph::OfflineClient client_;
    std::vector<std::string> replies_;
};

// Builds an entry in its stored form: E(5, 1) is the list [5, 1].
Value E(const Value& v, int version) { return Value(List{v, Value(version)}); }

class PrefSyncOffline : public ZephTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        ZephInit::url = "https://127.0.0.1:1";
        z = Zeph::OfflineZephInit::Factory("me");
        store = std::make_unique<KeyStore>();
    }
    void TearDown() override {
        // Routers and the loopback client go before the base fixture is torn down, so they do not
        // outlive the World they were made in.
        PrefSyncLive::RouterClear();
        store.reset();
        StoreFixture::TearDown();
        ZephInit::url = Zeph::NetSettings::Current().url;
        // One test shortens the request timeout; without this reset the later ones would inherit
        // it.
        Zeph::NetSettings::Current() = Zeph::NetSettings::Defaults();
    }
    // Each frame sends the answers queued so far and then steps the World. A sync takes several
    // such turns, as the reading must be answered before the uploads that follow from it can go
    // out, so one frame is not enough.
    void Run(int frames = 6) {
        for (int i = 0; i < frames; ++i) {
            store->Flush();
            Step();
        }
    }
    // Puts value and version into one entry, so a single comparison covers both.
    Value Local(const PrefSync& g, const std::string& subkey) const { return E(g.Get(subkey), g.GetVersionLocal(subkey)); }

    ZephInit* z = nullptr;
    std::unique_ptr<KeyStore> store;
};

TEST_F(PrefSyncOffline, SetCountsVersionsInTheSaveStoreAndUploadsOnlyChanges) {
    PrefSync g(z, {"me", "prefs"});
    EXPECT_EQ(g.key, "me:prefs");
    g.Set("a", Value(5));
    Run();
    EXPECT_EQ(Zeph::Prefs::Get("me:prefs"), Value(Value::Dict{{"a", E(5, 1)}}));
    // The group's own version is kept beside its entries, under the key with "_v" added.
    EXPECT_EQ(Zeph::Prefs::Get("me:prefs_v"), Value(1));
    EXPECT_EQ(store->hashes["me:prefs"], (Value::Dict{{"a", E(5, 1)}}));
    // An equal value is no change: the version stays at 1 and no second HSET goes out.
    g.Set("a", Value(5));
    Run();
    EXPECT_EQ(store->Count("HSET"), 1);
    g.Set("a", Value(6));
    Run();
    // The second real change raises the entry's version from 1 to 2, and the upload carries the
    // same pair.
    EXPECT_EQ(Local(g, "a"), E(6, 2));
    EXPECT_EQ(store->hashes["me:prefs"], (Value::Dict{{"a", E(6, 2)}}));
    EXPECT_EQ(g.Get<int>("a"), 6);
    EXPECT_EQ(g.Get<std::string>("none", "x"), "x");

    // A given version at least ours is taken; an equal value at no newer version changes nothing.
    ASSERT_TRUE(g.LocalSet("a", Value("x"), 10));
    EXPECT_EQ(Local(g, "a"), E("x", 10));
    // The result is empty when nothing changed, as here, where 4 is below the stored 10. At
    // version 12 the same value does count as a change, and the new pair is returned.
    EXPECT_FALSE(g.LocalSet("a", Value("x"), 4));
    EXPECT_EQ(g.LocalSet("a", Value("x"), 12), std::optional<List>(List{Value("x"), Value(12)}));
    // The group's version has followed the entry's to 12; it is not a count of writes.
    EXPECT_EQ(g.GetVersionLocal(), 12);
    // With the version already at the top, the next Set still replaces the value but leaves the
    // version where it is.
    g.LocalSet("b", Value(1), PrefSync::kMaxVersion);
    g.Set("b", Value(2));  // counting stops at the top
    EXPECT_EQ(Local(g, "b"), E(2, PrefSync::kMaxVersion));
}

TEST_F(PrefSyncOffline, SyncReconcilesEachEntryAndASecondSyncChangesNothing) {
    // wantLocal and wantRemote are the two sides after a sync. refreshed is how often onRefresh
    // ran: once where the local entry changed, in value or in version, and zero times where the
    // local one won.
    struct Case {
        const char* name;
        std::optional<std::pair<int, int>> local;  // [value, version]; none when absent
        std::optional<Value> remote;
        Value wantLocal, wantRemote;
        int refreshed;
    };
    const Value junk("junk");
    // The higher version wins. At equal versions the values are compared as text, so [1,3] here
    // against [2,3] there gives [2,3] on both sides, whichever side holds it. A remote [9] counts
    // as version 1 and is left as it stands, while a remote value that is no entry, or has a
    // version out of range, is replaced by the local [6,2].
    const std::vector<Case> cases{
        {"newer remote comes down", {{6, 2}}, E(9, 4), E(9, 4), E(9, 4), 1},
        {"older remote is overwritten", {{6, 2}}, E(9, 1), E(6, 2), E(6, 2), 0},
        {"a missing remote version is 1", std::nullopt, Value(List{Value(9)}), E(9, 1), Value(List{Value(9)}), 1},
        {"an equal value raises the version", {{6, 2}}, E(6, 4), E(6, 4), E(6, 4), 1},
        {"a tie goes to the larger text, remote", {{1, 3}}, E(2, 3), E(2, 3), E(2, 3), 1},
        {"a tie goes to the larger text, local", {{2, 3}}, E(1, 3), E(2, 3), E(2, 3), 0},
        {"no entry on the server is repaired", {{6, 2}}, junk, E(6, 2), E(6, 2), 0},
        {"an out-of-range version is repaired", {{6, 2}}, E(5, 2147483647), E(6, 2), E(6, 2), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A store of its own lets each case start without local entries; in the save store of the
        // process, the a of the previous case would still be there.
        OwnStore<PrefSync> g(z, {"me", "t"});
        store->hashes.clear();
        int refreshed = 0, ready = 0;
        g.onRefresh = [&] { ++refreshed; };
        if (c.local) g.LocalSet("a", Value(c.local->first), c.local->second);
        if (c.remote) store->hashes["me:t"].Set("a", *c.remote);
        g.Sync([&] { ++ready; });
        Run();
        EXPECT_EQ(ready, 1);
        EXPECT_EQ(Local(g, "a"), c.wantLocal);
        EXPECT_EQ(*store->hashes["me:t"].Find("a"), c.wantRemote);
        EXPECT_EQ(refreshed, c.refreshed);
        // The hashes are cleared for each case but the command list is not, so the second sync is
        // measured against the count before it.
        const int uploads = store->Count("HSET");
        g.Sync([&] { ++ready; });
        Run();
        EXPECT_EQ(ready, 2);
        EXPECT_EQ(refreshed, c.refreshed);
        EXPECT_EQ(store->Count("HSET"), uploads);
        EXPECT_EQ(Local(g, "a"), c.wantLocal);
    }
}

TEST_F(PrefSyncOffline, OnlyAFullSyncUploadsWhatTheServerLacksAndCallsMadeMeanwhileShareIt) {
    PrefSync g(z, {"me", "prefs"});
    g.LocalSet("b", Value(true));
    bool remoteDone = false;
    // SyncRemote only reads: it reports no versions, as the server has none, and leaves b where it
    // is without an HSET.
    g.SyncRemote([&](const PrefSync::Versions& v) { remoteDone = v.empty(); });
    Run();
    EXPECT_TRUE(remoteDone);
    EXPECT_EQ(store->Count("HSET"), 0);

    // With answers held back the first reading stays open, so the second Sync joins it and no
    // further HGETALL is sent.
    store->hold = true;
    std::vector<std::string> order;
    // The hash is looked at inside the callback, which shows that b had been uploaded before ready
    // ran.
    g.Sync([&] { order.push_back(std::string("first ") + (store->hashes["me:prefs"].Contains("b") ? "after upload" : "early")); });
    g.Sync([&] { order.push_back("second"); });
    Run();
    EXPECT_TRUE(order.empty());
    store->hold = false;
    Run();
    EXPECT_EQ(store->Count("HGETALL"), 2);  // SyncRemote's, then one for both
    EXPECT_EQ(order, (std::vector<std::string>{"first after upload", "second"}));
}

TEST_F(PrefSyncOffline, AFailedReadingRunsNoReadyAndFreesTheGroup) {
    // Short enough for the first reading to expire within the loop below.
    Zeph::NetSettings::Current().requestTimeoutSeconds = 0.1;
    PrefSync g(z, {"me", "prefs"});
    store->drop = true;
    int ready = 0;
    g.Sync([&] { ++ready; });
    // Each turn sleeps at least 2 ms, so by turn 100 at least 200 ms have gone by and the 0.1 s
    // deadline is past. Only then is the group asked again, and the loop ends once that second
    // HGETALL is seen.
    for (int i = 0; i < 200 && store->Count("HGETALL") < 2; ++i) {
        Run(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (i == 100) {
            store->drop = false;
            g.Sync([&] { ++ready; });  // after the deadline: a new reading
        }
    }
    Run();
    EXPECT_EQ(store->Count("HGETALL"), 2);
    // Only the second callback ran; the one given to the failed reading is dropped, not kept for
    // the next.
    EXPECT_EQ(ready, 1);
}

TEST_F(PrefSyncOffline, UnSetDeleteAllAndExists) {
    PrefSync g(z, {"me", "prefs"});
    g.Set("a", Value(1));
    g.Set("b", Value(2));
    // Removes the entry on both sides: the upload of a is followed by its removal, and only b is
    // left in the hash.
    g.UnSet("a");
    Run();
    EXPECT_TRUE(g.Get("a").IsNull());
    EXPECT_EQ(store->hashes["me:prefs"], (Value::Dict{{"b", E(2, 1)}}));
    std::vector<bool> exists;
    g.Exists([&](bool e) { exists.push_back(e); });  // answered locally
    g.DeleteAll();
    Run();
    EXPECT_TRUE(Zeph::Prefs::Get("me:prefs").IsNull());
    EXPECT_EQ(g.GetVersionLocal(), 1);  // kept
    EXPECT_FALSE(store->hashes.count("me:prefs"));
    // Neither side holds an entry by now, so the second answer is false.
    g.Exists([&](bool e) { exists.push_back(e); });
    Run();
    EXPECT_EQ(exists, (std::vector<bool>{true, false}));
}

TEST_F(PrefSyncOffline, UploadsOfOneEntryAreDebouncedPerUser) {
    PrefSync g(z, {"me", "prefs"});
    // Both groups have the same key, so without a store of its own this one would share its local
    // entries with g.
    OwnStore<PrefSync> other(Zeph::OfflineZephInit::Factory("you"), {"me", "prefs"});
    g.remoteDelay = other.remoteDelay = 0.5f;
    g.Set("a", Value(1));
    g.Set("a", Value(2));
    g.Set("b", Value(3));
    other.Set("c", Value(4));
    other.Set("a", Value(5));  // another user's pending upload of a stays apart
    Run();
    // The six frames of Run are shorter than the delay, so all uploads are still pending.
    EXPECT_EQ(store->Count("HSET"), 0);
    RunSeconds(0.6f);
    Run();
    // Five Set calls make four uploads: the two writes of a by "me" merge into one, while b, c and
    // the a of "you" go out separately. Only b and c are compared, since both users write a to the
    // same hash.
    EXPECT_EQ(store->Count("HSET"), 4);
    EXPECT_EQ(*store->hashes["me:prefs"].Find("b"), E(3, 1));
    EXPECT_EQ(*store->hashes["me:prefs"].Find("c"), E(4, 1));
}

TEST_F(PrefSyncOffline, LiveEntriesHearChangesAndOnlyTheOwnIdsUpdatesInRange) {
    PrefSyncLive g(z, {"me", "prefs"});
    std::vector<Value> heard;
    g.Live("a")->On([&](const Value& v) { heard.push_back(v); });
    g.Set("a", Value(5));  // a change: twice
    g.Set("a", Value(5));  // none: once
    Run();
    EXPECT_EQ(heard, (std::vector<Value>{Value(5), Value(5), Value(5)}));
    ASSERT_EQ(store->published.size(), 1u);
    // An update names its sender, the event and then [subkey, value, version]. The Set with an
    // equal value published none.
    EXPECT_EQ(store->published[0], (List{Value("me"), Value("update"), Value(List{Value("a"), Value(5), Value(1)})}));
    g.Set("a", Value(6));
    Run();
    heard.clear();
    // From here the count must stand still, which shows that applying a received update sends
    // nothing.
    const int sent = static_cast<int>(store->commands.size());

    struct Update {
        const char* from;
        List args;
        Value want;  // the entry after it
    };
    // The rows build on each other, starting from [6,2]. Version 3 beats 2, then at version 3 the
    // larger text wins: 8 replaces 7, and 1 does not replace 8. The rows after that leave a alone
    // because of a lower version, another sender, a version out of range or not a number, or a
    // subkey that is not text. In the last row a missing version counts as 1.
    const std::vector<Update> updates{
        {"me", {Value("a"), Value(7), Value(3)}, E(7, 3)},
        {"me", {Value("a"), Value(8), Value(3)}, E(8, 3)},  // a tie: the larger text
        {"me", {Value("a"), Value(1), Value(3)}, E(8, 3)},
        {"me", {Value("a"), Value(1), Value(2)}, E(8, 3)},
        {"mallory", {Value("a"), Value(9), Value(9)}, E(8, 3)},
        {"", {Value("a"), Value(9), Value(9)}, E(8, 3)},
        {"me", {Value("a"), Value(9), Value(2147483647)}, E(8, 3)},
        {"me", {Value("a"), Value(9), Value("x")}, E(8, 3)},
        {"me", {Value(4), Value(9), Value(9)}, E(8, 3)},
        {"me", {Value("c"), Value("new")}, E("new", 1)},
    };
    for (const Update& u : updates) {
        // Hands the update straight to the router, so the sender can be chosen freely for each
        // row.
        g.GetRouter()->Sync(u.from, "update", Value(u.args));
        Run();
        EXPECT_EQ(Local(g, u.args[0].IsString() ? u.args[0].Text() : "a"), u.want) << u.from << " " << Zeph::SimpleCast::Json(Value(u.args));
    }
    // A received update is heard once, while a local change is heard twice. The new c is not in
    // the list because only a has a listener.
    EXPECT_EQ(heard, (std::vector<Value>{Value(7), Value(8)}));
    EXPECT_EQ(static_cast<int>(store->commands.size()), sent);  // neither published again nor uploaded
}

TEST_F(PrefSyncOffline, TheSharedTablesKeepLocalUsersApart) {
    ZephInit* other = Zeph::OfflineZephInit::Factory("you");
    // Both groups have the key "g", so only the local user tells their routers and live entries
    // apart.
    OwnStore<PrefSyncLive> mine(z, {"g"}), yours(other, {"g"});
    EXPECT_NE(mine.GetRouter(), yours.GetRouter());
    EXPECT_NE(mine.Live("a"), yours.Live("a"));
    mine.Set("a", Value(1));
    Run();
    EXPECT_TRUE(yours.Get("a").IsNull());  // another id's update is not applied
    EXPECT_TRUE(yours.Live("a")->GetValue().IsNull());
    PrefSyncLive::Clean();
    EXPECT_EQ(mine.Live("a")->GetValue(), Value(1));  // made again from the entry
    PrefSyncLive::RouterClear();
    // After RouterClear a group has no router and gets no new one by asking, so callers must
    // expect null.
    EXPECT_EQ(mine.GetRouter(), nullptr);
}

// Three devices of one player (one id, each its own local store) and another player, on the stand-in.
class PrefSyncOnline : public ZephTest::OnlineFixture {
protected:
    void TearDown() override {
        PrefSyncLive::RouterClear();
        OnlineFixture::TearDown();
    }
    // Another initialiser of this World: index 0 signs on with the stored id, as the same player.
    ZephInit* Device(int index) {
        Engine::GameObject* go = Engine::GameObject::Create("Zeph" + std::to_string(++made_));
        // Kept inactive so that singleton and index are set before SetActive(true) starts the
        // component.
        go->SetActive(false);
        ZephInit* z = go->AddComponent<ZephInit>();
        z->singleton = false;
        z->index = index;
        go->SetActive(true);
        // signed_ alone is not enough: a stored id can be accepted before the server has answered,
        // so the connection is awaited too.
        EXPECT_TRUE(PumpUntil([z] { return z->signed_ && z->core->IsConnected(); }));
        return z;
    }
    using Group = OwnStore<PrefSyncLive>;
    // Every group synced, twice over: the second round sees what the first one uploaded.
    void SyncAll(const std::vector<Group*>& groups) {
        for (int round = 0; round < 2; ++round) {
            int ready = 0;
            for (Group* g : groups) g->Sync([&] { ++ready; });
            ASSERT_TRUE(PumpUntil([&] { return ready == static_cast<int>(groups.size()); }));
            PumpFor(0.1);
        }
    }
    Value Server(ZephInit* z, const std::string& key, const std::string& subkey) {
        // done is separate from got because an absent subkey leaves got null, which would look
        // like an answer still to come.
        Value got, done;
        z->Use<Zeph::RedisKey>(Value(key))->HGetAll().Then([&](const Zeph::Args& r) {
            const auto* d = r.empty() ? nullptr : r[0].If<Value::Dict>();
            const Value* e = d ? d->Find(subkey) : nullptr;
            if (e) got = *e;
            done = Value(true);
        });
        EXPECT_TRUE(PumpUntil([&] { return !done.IsNull(); }));
        return got;
    }
    static Value Entry(const PrefSync& g, const std::string& subkey) { return E(g.Get(subkey), g.GetVersionLocal(subkey)); }
    int made_ = 0;
};

TEST_F(PrefSyncOnline, ConflictingWritesOfThreeDevicesConvergeAndAnotherPlayersUpdateIsIgnored) {
    ZephInit* a = SignedOn();
    ZephInit* b = Device(0);
    ZephInit* c = Device(0);
    const std::string id = a->core->id();
    ASSERT_EQ(b->core->id(), id);
    ASSERT_EQ(c->core->id(), id);
    Group ga(a, {id, "prefs"}), gb(b, {id, "prefs"}), gc(c, {id, "prefs"});
    const std::vector<Group*> all{&ga, &gb, &gc};
    PumpFor(0.3);  // all three in the group's room

    // The same entry written at once on each device, each at version 1.
    ga.Set("colour", Value("red"));
    // All three colours are at version 1, so the text decides: "blue" < "green" < "red". Each
    // device ends on [red, 1] in whatever order the updates reach it.
    gb.Set("colour", Value("blue"));
    gc.Set("colour", Value("green"));
    gb.Set("size", Value(2));
    auto agreed = [&](const std::string& subkey, const Value& want) {
        for (Group* g : all)
            if (Entry(*g, subkey) != want) return false;
        return true;
    };
    // The live updates alone settle it.
    EXPECT_TRUE(PumpUntil([&] { return agreed("colour", E("red", 1)) && agreed("size", E(2, 1)); }, 5.0))
        << Zeph::SimpleCast::Json(Entry(gb, "colour")) << Zeph::SimpleCast::Json(Entry(gc, "colour"));
    SyncAll(all);
    EXPECT_TRUE(agreed("colour", E("red", 1)));
    EXPECT_EQ(Server(a, ga.key, "colour"), E("red", 1));
    EXPECT_EQ(Server(a, ga.key, "size"), E(2, 1));

    // Another player in the group's room: the server sends its own id, which the group refuses.
    ZephInit* m = Device(1);
    ASSERT_NE(m->core->id(), id);
    Zeph::Router intruder(m, ga.key);
    intruder.RoomJoin();
    PumpFor(0.3);
    // By version alone 1000 would beat 1, so only the check of the sender's id keeps the value
    // out.
    intruder.Publish("update", Value(List{Value("colour"), Value("evil"), Value(1000)}));
    PumpFor(0.5);
    EXPECT_TRUE(agreed("colour", E("red", 1)));
    // One refusal from each of the three groups.
    EXPECT_GE(CountLogged("does not allow"), 3u);

    // Writes made while every connection is down reach the others by the syncs after the reconnect.
    server_->Control(R"({"op":"drop"})");
    // Both writes raise size from [2,1] to version 2, so the tie goes to the larger text and 4
    // wins over 3.
    ga.Set("size", Value(3));
    gc.Set("size", Value(4));
    ASSERT_TRUE(PumpUntil([&] {
        for (Group* g : all)
            if (!g->zeph->core->IsConnected() || !g->zeph->signed_) return false;
        return true;
    }));
    PumpFor(0.3);
    SyncAll(all);
    EXPECT_TRUE(agreed("size", E(4, 2))) << Zeph::SimpleCast::Json(Entry(ga, "size")) << Zeph::SimpleCast::Json(Entry(gb, "size"));
    EXPECT_EQ(Server(a, ga.key, "size"), E(4, 2));
}

}  // namespace
