/*
 * Pins the store down to its bytes: a value becomes JSON, is encrypted and tagged, and lies in
 * PlayerPrefs under a hash of its key, while a registry entry lists the hashes that belong to the
 * store. Reads are answered from a cache where possible, so tests that mean to read storage
 * restart the world or write to PlayerPrefs directly. The expected constants were worked out apart
 * from the code, so a change of format fails here even if writing and reading still agree. Later
 * tests plant damaged, forged or too deeply nested entries and check that they read as absent, and
 * that a write sets them aside before replacing them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Engine/PlayerPrefs.h"
#include "StoreFixture.h"
#include "Zeph/AES.h"
#include "Zeph/MD5.h"
#include "Zeph/SimpleCast.h"
#include "Zeph/Prefs.h"

namespace {

using Zeph::Prefs;
using Zeph::Value;
using Engine::PlayerPrefs;

// Worked out with the openssl and md5sum command lines for the store key QWERTYUIOPASDFGH:
//   h = md5(key + skey); C = base64(aes-128-ecb(json)); T = md5(h + C + skey)
constexpr const char* kCoinsHash = "c69821d691cf2e2cdaf90c897f4b7f4d";
// The form of each entry: Base64 ciphertext, a dot and a tag of 32 hex digits. Here one 16-byte
// block gives 24 Base64 characters.
constexpr const char* kCoins12 = "Pmy9ZFpq4VQEJgNnJkrFEg==.5fbd18eb8c0d45e5e04fb581a788d97e";
constexpr const char* kOilStationHash = "abc68b617a642b57916d37241634e044";
// {"BarrelOpened":true,"items":["IronRod"]}
constexpr const char* kOilStationValue =
    "kcjLNf/Dwpl9/GZlJKYORcnghVEuFYSW+dsb87DAxSzfpppmo5DHaIvu+eE5OagR.6abb019321d087120395519245b89d59";
// The registry is an entry like the others, under the hash of the key "_keys".
constexpr const char* kRegistryHash = "42b728db1eb05f041d05fee778eb93bc";
constexpr const char* kCurrentMissionHash = "070618c3f39c0d0afb34578c81a39401";
constexpr const char* kSwamp = "NBvhX9fWgOZIJc7VV01Igg==.27d4dc1b0205bc231a25cd0a85b198f1";  // "Swamp"
constexpr const char* kVolumeMusicHash = "8536907facdc16a7beac2cc7193d9d2a";
constexpr const char* kPointSevenFive = "cr3/I8g7mjkCp7Bai8Eu4w==.3de006b85c87cf167eefaf743d08ec1e";  // 0.75

class PrefsTest : public ZephTest::StoreFixture {
protected:
    // The raw names in storage, the registry's included, sorted so that a comparison doesn't
    // depend on the order in which they are listed.
    static std::vector<std::string> StorageKeys() {
        auto keys = PlayerPrefs::Keys();
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    // Saves first so that the entries outlast the world, then starts a new one whose cache is
    // empty, which makes the next read decrypt and check what was stored.
    void SaveAndRestart() {
        Prefs::Save();
        RestartWorld();
    }
};

TEST_F(PrefsTest, WritesTheFixedVectorByteForByte) {
    Prefs::Set("Coins", 12);
    Prefs::Set("OilStation", "BarrelOpened", true);
    // The two entries share the key "OilStation" and end up in one stored dictionary, in the order
    // they were written.
    Prefs::Set("OilStation", "items", std::vector<std::string>{"IronRod"});

    EXPECT_EQ(Prefs::Hash("Coins"), kCoinsHash);
    EXPECT_EQ(PlayerPrefs::GetString(kCoinsHash), kCoins12);
    EXPECT_EQ(PlayerPrefs::GetString(kOilStationHash), kOilStationValue);
    EXPECT_EQ(Prefs::Hash("_keys"), kRegistryHash);
    // Two keys are registered but three names are in storage, because the registry doesn't list
    // itself.
    EXPECT_EQ(Prefs::Keys(), (std::set<std::string>{kCoinsHash, kOilStationHash}));
    EXPECT_EQ(StorageKeys(), (std::vector<std::string>{kRegistryHash, kOilStationHash, kCoinsHash}));
}

TEST_F(PrefsTest, ReadsEntriesWrittenByAnotherImplementation) {
    // Written past the store, so no cache knows these entries and there is no registry; each must
    // be found by the hash of its key alone.
    PlayerPrefs::SetString(kCurrentMissionHash, kSwamp);
    PlayerPrefs::SetString(kVolumeMusicHash, kPointSevenFive);
    PlayerPrefs::SetString(kOilStationHash, kOilStationValue);

    EXPECT_EQ(Prefs::Get<std::string>("CurrentMission", true), "Swamp");
    // An untyped read gives the number the type its text suggests.
    EXPECT_EQ(Prefs::Get("VolumeMusic"), Value(0.75f));
    EXPECT_EQ(Prefs::Get<bool>("OilStation", "BarrelOpened", false), true);
    EXPECT_EQ(Prefs::Get<std::vector<std::string>>("OilStation", "items", {}), std::vector<std::string>{"IronRod"});
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(PrefsTest, CorruptedEntriesReadAsAbsentWithTheirWarning) {
    const std::string valid = kCoins12;
    const std::string cipher = valid.substr(0, valid.find('.'));
    // Gives damaged ciphertext a matching tag. The tag is md5(h + C + skey) and Prefs::Hash
    // appends skey to its argument, so hashing h + C yields it.
    auto tagged = [](const std::string& c) { return c + "." + Prefs::Hash(std::string(kCoinsHash) + c); };
    struct Case {
        const char* name;
        std::string stored;
        const char* warning;
    };
    // The first three fail at the tag and are never decrypted. The others carry a matching tag and
    // fail later: at an illegal character, at 20 characters that make 15 bytes instead of 16, and
    // at the padding.
    const Case cases[] = {
        {"no dot", cipher + Prefs::Hash(std::string(kCoinsHash) + cipher), "[PREFS] [Pref.GetString/valid] / Hash AE / Coins"},
        {"tag of another key", kSwamp, "[PREFS] [Pref.GetString/valid] / Hash AE / Coins"},
        {"tag changed", cipher + ".00000000000000000000000000000000", "[PREFS] [Pref.GetString/valid] / Hash AE / Coins"},
        {"bad Base64", tagged("Pmy9ZFpq4VQEJgNn*krFEg=="), "[PREFS] [Pref.GetString/catch] / AES.Decrypt / Coins"},
        {"not whole blocks", tagged("Pmy9ZFpq4VQEJgNnJkrF"), "[PREFS] [Pref.GetString/catch] / AES.Decrypt / Coins"},
        {"bad padding", tagged("AAAAAAAAAAAAAAAAAAAAAA=="), "[PREFS] [Pref.GetString/catch] / AES.Decrypt / Coins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with an empty cache, so that nothing remembered from the one before can
        // answer.
        RestartWorld();
        PlayerPrefs::SetString(kCoinsHash, c.stored);
        EXPECT_TRUE(Prefs::Get("Coins").IsNull());
        EXPECT_EQ(Prefs::Get<int>("Coins", true), std::nullopt);
        EXPECT_EQ(Prefs::GetString("Coins", "fallback"), "fallback");
        // Exists asks for a value that can be read, HasKey just for an entry in storage; a damaged
        // entry separates the two.
        EXPECT_FALSE(Prefs::Exists("Coins"));
        EXPECT_TRUE(Prefs::HasKey("Coins")) << "the entry stays in storage";
        EXPECT_EQ(PlayerPrefs::GetString(kCoinsHash), c.stored);
        const auto warnings = Warnings();
        ASSERT_FALSE(warnings.empty());
        EXPECT_EQ(warnings.front(), c.warning);
        // Several of the reads above may warn, so the number is left open, but none may give
        // another reason.
        EXPECT_TRUE(std::all_of(warnings.begin(), warnings.end(), [&](auto& w) { return w == c.warning; }));
    }
}

TEST_F(PrefsTest, ReadsComeFromTheCacheWithinARunAndFromStorageInTheNext) {
    Prefs::Set("Sound", true);
    Prefs::Set("Unsaved", 3);
    PlayerPrefs::DeleteKey(Prefs::Hash("Sound"));  // behind the store's back: the cache still answers
    EXPECT_EQ(Prefs::Get<bool>("Sound", true), true);
    // With false the read goes past the cache to storage, where the entry has been deleted.
    EXPECT_EQ(Prefs::Get<bool>("Sound", false), std::nullopt);

    // Puts the deleted entry back into storage, so that there is something to save.
    Prefs::Set("Sound", true);
    SaveAndRestart();
    PlayerPrefs::DeleteKey(Prefs::Hash("Unsaved"));
    EXPECT_EQ(Prefs::Get<bool>("Sound", true), true) << "decrypted and checked from storage";
    EXPECT_EQ(Prefs::Get<int>("Unsaved", true), std::nullopt) << "a new run starts with an empty cache";
}

TEST_F(PrefsTest, TheRegistryListsEachKeyOnceAndExportCopiesEntriesRaw) {
    EXPECT_EQ(Prefs::Export(), "{}");
    // Three writes of one key must leave a single name in the registry.
    for (int i = 0; i < 3; ++i) Prefs::Set("Coins", 12);
    Prefs::Set("OilStation", "BarrelOpened", true);
    Prefs::Set("OilStation", "items", std::vector<std::string>{"IronRod"});
    EXPECT_EQ(Prefs::Keys().size(), 2u);

    const Zeph::Node exported = Zeph::JsonNode::Parse(Prefs::Export());
    ASSERT_EQ(exported.size(), 2u);
    // The exported text equals the stored one, so an export is copied and not encrypted anew.
    EXPECT_EQ(exported.at(kCoinsHash), kCoins12);
    EXPECT_EQ(exported.at(kOilStationHash), kOilStationValue);
    EXPECT_FALSE(exported.contains(kRegistryHash));

    Prefs::UnSet("Coins");
    // Removing a key takes it out of the registry as well as out of storage.
    EXPECT_EQ(Prefs::Keys(), std::set<std::string>{kOilStationHash});
    EXPECT_FALSE(PlayerPrefs::HasKey(kCoinsHash));

    Prefs::DeleteAll();
    EXPECT_TRUE(Prefs::Keys().empty());
    EXPECT_EQ(Prefs::Export(), "{}");
}

TEST_F(PrefsTest, DictionaryEntries) {
    // A whole float comes back as an integer untyped, and as the float typed.
    Prefs::Set("Mission", "X", 2.0f);
    SaveAndRestart();
    const Value m = Prefs::Get("Mission");
    ASSERT_TRUE(m.IsDict());
    // 2.0f is written as 2, and the text no longer tells that it was a float; the type asked for
    // in the next two reads decides.
    EXPECT_EQ(*m.If<Value::Dict>()->Find("X"), Value(2));
    EXPECT_EQ(Prefs::Get<float>("Mission", "X", 0.0f), 2.0f);
    EXPECT_EQ(Prefs::Get<int>("Mission", "X", 0), 2);
    EXPECT_EQ(Prefs::Get<int>("Mission", "Missing", 7), 7);

    // An entry written into a key that holds a text replaces the text.
    Prefs::Set("Holder", "just text");
    Prefs::Set("Holder", "X", 1);
    EXPECT_EQ(Prefs::Get("Holder"), Value(Value::Dict{{"X", 1}}));

    // Removing from an absent key writes nothing; from a dictionary without the entry, it is stored again unchanged.
    const auto before = StorageKeys();
    Prefs::UnSet("Absent", "X");
    EXPECT_EQ(StorageKeys(), before);
    const std::string stored = PlayerPrefs::GetString(Prefs::Hash("Mission"));
    // Deleted past the store, so that finding the same text again proves that UnSet wrote it from
    // the cached dictionary.
    PlayerPrefs::DeleteKey(Prefs::Hash("Mission"));
    Prefs::UnSet("Mission", "Nothing");
    EXPECT_EQ(PlayerPrefs::GetString(Prefs::Hash("Mission")), stored);

    // A null entry reads as absent; a copy of a dictionary changes nothing.
    Prefs::Set("Mission", "Gone", nullptr);
    EXPECT_TRUE(Prefs::Get("Mission", "Gone").IsNull());
    // A typed read of a stored null falls back to the default, just as for a missing entry.
    EXPECT_EQ(Prefs::Get<int>("Mission", "Gone", 5), 5);
    Value::Dict copy = Prefs::GetAsDictionary("Nowhere");
    EXPECT_TRUE(copy.empty());
    copy.Set("Y", 1);
    EXPECT_FALSE(Prefs::Exists("Nowhere"));
}

TEST_F(PrefsTest, NumbersReadBackAsTheyWereWritten) {
    // The values cover integers beyond 32 bits, the lowest 32-bit one, and floats whose shortest
    // text would often use an exponent.
    const std::vector<std::pair<const char*, Value>> cases = {
        {"big", Value(int64_t{5'000'000'000})},   {"huge", Value(1e20)},        {"tiny", Value(1e-7f)},
        {"tenth", Value(0.1f)},                   {"lowest", Value(INT32_MIN)}, {"third", Value(1.0f / 3.0f)},
        {"negative", Value(int64_t{-9'000'000'000'000'000'000})},
    };
    // The same values go in twice, as entries of one dictionary and as keys of their own, so that
    // both ways of writing are covered.
    for (auto& [key, v] : cases) Prefs::Set("Numbers", key, v);
    for (auto& [key, v] : cases) Prefs::Set(key, v);
    SaveAndRestart();
    for (auto& [key, v] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Prefs::Get(key), v);
        EXPECT_EQ(Prefs::Get("Numbers", key), v);
        const std::string text = Prefs::GetString(key, "");
        // Numbers are written out in digits: 1e20 must not reach storage in exponent form.
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    }
}

TEST_F(PrefsTest, ImportOfAnotherStoresExportMergesAndRefreshesTheCache) {
    Prefs::Set("Coins", 12);
    Prefs::Set("OilStation", "BarrelOpened", true);
    Prefs::Set("OilStation", "items", std::vector<std::string>{"IronRod"});
    const std::string exported = Prefs::Export();

    const std::string otherDir = EngineTest::MakeTempDir("store-other-");
    {
        Engine::WorldOptions options;
        options.dataDir = otherDir;
        options.assetsRoot = assetsRoot();
        options.echoLog = false;
        // Prefs works on the current world, so within this block it reads and writes the other
        // store.
        Engine::World other(options);
        Prefs::Set("Coins", 3);
        Prefs::Set("Language", "fr");
        // Makes sure that 3 is in the cache, or the read after the import would prove nothing
        // about it.
        EXPECT_EQ(Prefs::Get<int>("Coins", true), 3);

        Prefs::Import(exported);
        EXPECT_EQ(Prefs::Get<int>("Coins", true), 12) << "the cached 3 was dropped";
        EXPECT_EQ(Prefs::Get<std::string>("Language", true), "fr");
        EXPECT_EQ(Prefs::Get<bool>("OilStation", "BarrelOpened", false), true);
        // Coins is replaced, OilStation is added and Language stays: a merge of two keys and two
        // keys with one in common.
        EXPECT_EQ(Prefs::Keys(), (std::set<std::string>{kCoinsHash, kOilStationHash, Prefs::Hash("Language")}));
    }
    std::error_code ec;
    // The form with an error code doesn't throw, so a failed clean-up can't fail the test.
    std::filesystem::remove_all(otherDir, ec);
}

TEST_F(PrefsTest, AnInvalidImportChangesNothing) {
    Prefs::Set("Coins", 12);
    const std::string good = std::string(kOilStationHash);
    // Faulty in turn: the text, its outer type, a key that is no hash, a hash in capitals, the
    // registry's own name, a value without a tag, with a third part or with an illegal character,
    // and a number in place of text.
    const std::string cases[] = {
        "not json",
        "[]",
        R"({"coins":")" + std::string(kCoins12) + "\"}",
        R"({"ABC68B617A642B57916D37241634E044":")" + std::string(kOilStationValue) + "\"}",
        R"({")" + std::string(kRegistryHash) + R"(":")" + kOilStationValue + "\"}",
        R"({")" + good + R"(":"no tag here"})",
        R"({")" + good + R"(":"Pmy9ZFpq4VQEJgNnJkrFEg==.5fbd18eb8c0d45e5e04fb581a788d97e.extra"})",
        R"({")" + good + R"(":"Pm*9ZFpq4VQEJgNnJkrFEg==.5fbd18eb8c0d45e5e04fb581a788d97e"})",
        R"({")" + good + R"(":12})",
        // A valid entry first: still nothing is written.
        R"({")" + good + R"(":")" + kOilStationValue + R"(","x":"y"})",
    };
    const auto keys = StorageKeys();
    const std::string registry = PlayerPrefs::GetString(kRegistryHash);
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // The whole text must be checked before the first write, or the last case would leave its
        // valid entry behind.
        EXPECT_THROW(Prefs::Import(text), std::invalid_argument);
        EXPECT_THROW(Prefs::Import(Prefs::ReadImport(text)), std::invalid_argument);  // read once, imported later
        EXPECT_EQ(StorageKeys(), keys);
        EXPECT_EQ(PlayerPrefs::GetString(kRegistryHash), registry);
    }
    // With the entry gone from storage, the 12 can come from nowhere but the cache, which a
    // refused import must not clear.
    PlayerPrefs::DeleteKey(kCoinsHash);
    EXPECT_EQ(Prefs::Get<int>("Coins", true), 12) << "the cache was kept";
}

TEST_F(PrefsTest, ACorruptedRegistryIsRebuiltFromTheValidEntries) {
    Prefs::Set("Coins", 12);
    Prefs::Set("OilStation", "BarrelOpened", true);
    Prefs::Set("Language", "fr");
    PlayerPrefs::SetString("volume", "0.5");                                         // not the store's
    PlayerPrefs::SetString("0123456789abcdef0123456789abcdef", "AAAA.0123456789abcdef0123456789abcdef");  // forged
    PlayerPrefs::SetString(kRegistryHash, "garbage");
    SaveAndRestart();

    // The rebuild goes through storage and keeps names that have the form of a hash and whose tag
    // fits. "volume" fails the first condition and the forged entry the second, which leaves
    // three.
    EXPECT_EQ(Prefs::Keys(), (std::set<std::string>{kCoinsHash, kOilStationHash, Prefs::Hash("Language")}));
    const auto warnings = Warnings();
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "[PREFS] [Pref.Keys/rebuilt] / 3"), warnings.end());
    Prefs::Set("Later", 1);
    // The three that were found and "Later": a new write adds to the rebuilt registry rather than
    // starting another.
    EXPECT_EQ(Zeph::JsonNode::Parse(Prefs::Export()).size(), 4u) << "no entry is dropped from the export";
}

// Faults found with hostile saves and cloud copies.

TEST_F(PrefsTest, AValueNestedTooDeepIsAnInvalidEntryReadAsAbsentAndLoggedWithItsKey) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // SetString takes the text as it is, so the entry decrypts and its tag fits; the failure comes
    // when it is read as JSON.
    Prefs::SetString("Deep", deep);  // encrypted and tagged as the store writes
    Prefs::Set("Coins", 12);
    SaveAndRestart();
    EXPECT_TRUE(Prefs::Get("Deep").IsNull());
    EXPECT_EQ(Prefs::Get<std::vector<int>>("Deep", false), std::nullopt);
    EXPECT_TRUE(Prefs::Get("Deep", "path").IsNull());
    EXPECT_EQ(Warnings().back(), "[PREFS] [Pref.Get/json] / JSON / Deep");
    EXPECT_EQ(Prefs::Get<int>("Coins", true), 12) << "the rest of the store reads";

    // 255 arrays inside one dictionary make 256 levels, which are still accepted.
    const std::string nested256 = std::string(255, '[') + std::string(255, ']');
    Prefs::SetString("Nested", "{\"a\":" + nested256 + "}");
    EXPECT_FALSE(Prefs::Get("Nested").IsNull()) << "within the limit";

    const auto keys = StorageKeys();
    EXPECT_THROW(Prefs::Import("{\"" + std::string(kOilStationHash) + "\":" + deep + "}"), std::invalid_argument);
    // The import's own text is held to a nesting limit too, and nothing is written when it is
    // refused.
    EXPECT_EQ(StorageKeys(), keys);
}

// What a raw settings entry holds once decrypted, or none.
std::optional<std::string> Decrypted(const std::string& stored) {
    const size_t dot = stored.find('.');
    if (dot == std::string::npos) return std::nullopt;
    // The tag is not checked here; the caller compares the text itself.
    return Zeph::AES::Decrypt(stored.substr(0, dot), Prefs::skey());
}

TEST_F(PrefsTest, OneValueNestedTooDeepDropsOnlyThatValueAndTheNextWriteKeepsEveryOtherKey) {
    // 300 levels, more than the decoder accepts, but placed inside one entry of a dictionary.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    const std::string mine = R"({"LastScenePlayed":"MineRoad","LadderDown":true,"Deep":{"x":)" + deep +
                             R"(},"CurrentNode":4,"items":["Lamp"]})";
    Prefs::SetString("Mine", mine);
    SaveAndRestart();
    EXPECT_EQ(Prefs::Get<int>("Mine", "CurrentNode", 0), 4);
    EXPECT_TRUE(Prefs::Get("Mine", "Deep").IsNull());
    ASSERT_FALSE(Warnings().empty());
    // The warning names the dictionary and the dropped entry, so the loss can be traced to "Deep"
    // alone.
    EXPECT_EQ(Warnings().back(), "[PREFS] [Pref.Get/deep] / Mine / Deep");

    // This write stores the dictionary as it was read, without "Deep", so the old entry has to be
    // set aside before it is replaced.
    Prefs::Set("Mine", "LastScenePlayed", "MineParking");
    Prefs::Save();
    ASSERT_FALSE(Warnings().empty());
    EXPECT_EQ(Warnings().back(), "[PREFS] [Pref.SetAside] / Mine / _set_aside_" + Prefs::Hash("Mine"));
    SaveAndRestart();
    // The other entries keep their places; the changed value stays first and the gap left by
    // "Deep" closes.
    EXPECT_EQ(Zeph::SimpleCast::Json(Prefs::Get("Mine")),
              R"({"LastScenePlayed":"MineParking","LadderDown":true,"CurrentNode":4,"items":["Lamp"]})");
    EXPECT_EQ(Decrypted(PlayerPrefs::GetString("_set_aside_" + Prefs::Hash("Mine"))), mine) << "the value is not lost";
    EXPECT_EQ(Zeph::JsonNode::Parse(Prefs::Export()).size(), 1u) << "what is set aside is no entry of the store";

    const std::string topArray = "[" + deep + ",1]";
    Prefs::SetString("List", topArray);
    EXPECT_TRUE(Prefs::Get("List").IsNull()) << "outside a dictionary the decoder cannot tell a value from the rest";
}

TEST_F(PrefsTest, AnEntryThatDoesNotReadBackIsSetAsideBeforeAWriteOrRemovalReplacesIt) {
    // The first 25 characters are the ciphertext and the dot; the tag of zeros doesn't fit them.
    const std::string badTag = std::string(kCoins12).substr(0, 25) + "00000000000000000000000000000000";
    struct Case {
        const char* name;
        std::function<void()> replace;  // what the game does next
    };
    // The old entry must be examined whether or not it was read before. The first case writes
    // without a read, and the last removes after one has already found the entry unreadable.
    const Case cases[] = {
        {"a global write without a read first", [] { Prefs::Set("Coins", 5); }},
        {"a dictionary write", [] { Prefs::Set("Coins", "x", 1); }},
        {"a removal after a read", [] {
             Prefs::Get("Coins");
             Prefs::UnSet("Coins");
         }},
    };
    const std::string aside = std::string("_set_aside_") + kCoinsHash;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case set aside, so that the name without a number is free
        // again.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(kCoinsHash, badTag);
        SaveAndRestart();
        c.replace();
        ASSERT_FALSE(Warnings().empty());
        EXPECT_EQ(Warnings().back(), "[PREFS] [Pref.SetAside] / Coins / " + aside);
        // After a restart the copy comes from what was saved, which shows that it outlasts the
        // run.
        SaveAndRestart();
        EXPECT_EQ(PlayerPrefs::GetString(aside), badTag);

        Prefs::Set("Coins", 6);  // read back whole this time: nothing more is set aside
        // Differs from the first damaged text, so the checks below can tell which copy lies under
        // which name.
        PlayerPrefs::SetString(kCoinsHash, "other" + badTag);
        SaveAndRestart();
        Prefs::Get("Coins");
        Prefs::Set("Coins", 7);
        EXPECT_EQ(PlayerPrefs::GetString(aside + "_2"), "other" + badTag) << "a second one goes beside the first";
        EXPECT_EQ(PlayerPrefs::GetString(aside), badTag);
    }
}

TEST_F(PrefsTest, AnAbsentRegistryIsRebuiltSoExportsLoseNothing) {
    Prefs::Set("Coins", 12);
    Prefs::Set("Language", "fr");
    PlayerPrefs::DeleteKey(kRegistryHash);  // a store from before the registry, or written elsewhere
    PlayerPrefs::SetString("volume", "0.5");
    SaveAndRestart();

    const Zeph::Node exported = Zeph::JsonNode::Parse(Prefs::Export());
    EXPECT_EQ(exported.size(), 2u);
    EXPECT_TRUE(exported.contains(kCoinsHash));
    EXPECT_EQ(Warnings().back(), "[PREFS] [Pref.Keys/rebuilt] / 2");
    // The rebuilt registry is stored, so the next run needn't search again.
    EXPECT_TRUE(PlayerPrefs::HasKey(kRegistryHash));

    PlayerPrefs::DeleteAll();
    SaveAndRestart();
    EXPECT_EQ(Prefs::Export(), "{}") << "a new store has nothing to rebuild";
    EXPECT_TRUE(Warnings().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey(kRegistryHash)) << "and writes nothing for it";
}

TEST_F(PrefsTest, ExportWritesOnlyStoredEntriesUnderStorageKeysSoEveryDeviceTakesTheCopy) {
    Prefs::Set("Coins", 12);
    // A registry that names an absent entry, something that is no storage key, and itself.
    Prefs::Set("_keys", Value(std::set<std::string>{kCoinsHash, kSwamp, "0123456789abcdef0123456789abcdef",
                                                    kRegistryHash, "../x"}));
    const std::string exported = Prefs::Export();
    // Of the five names one is left: the others are absent from storage, have no form of a hash,
    // or are the registry itself, which is never exported.
    EXPECT_EQ(exported, "{\"" + std::string(kCoinsHash) + "\":\"" + kCoins12 + "\"}");

    RestartWorld();
    EXPECT_NO_THROW(Prefs::Import(exported));
    EXPECT_EQ(Prefs::Get<int>("Coins", true), 12);
}

TEST_F(PrefsTest, AnImportedEntryWhoseTagFailsIsSkippedAndReplacesNothing) {
    Prefs::Set("Coins", 7);
    // Has the right form, 24 Base64 characters, a dot and 32 hex digits, so the import isn't
    // refused as a whole; the tag check then drops this entry alone.
    const std::string forged = "AAAAAAAAAAAAAAAAAAAAAA==.00000000000000000000000000000000";
    const std::string text = R"({")" + std::string(kCoinsHash) + R"(":")" + forged + R"(",")" + kOilStationHash +
                             R"(":")" + kOilStationValue + R"("})";
    Prefs::Import(text);
    EXPECT_EQ(Prefs::Get<int>("Coins", true), 7) << "the good local entry stands";
    EXPECT_EQ(Prefs::Get<bool>("OilStation", "BarrelOpened", false), true) << "the sound entry came";
    EXPECT_EQ(Warnings().back(), std::string("[PREFS] [Pref.Import/valid] / Hash AE / ") + kCoinsHash);

    Prefs::DeleteAll();
    // The same text with nothing stored locally: the entry is left out because of its tag, not
    // because a better one was there.
    Prefs::Import(text);
    EXPECT_FALSE(PlayerPrefs::HasKey(kCoinsHash)) << "nor is it stored where nothing was";
}

}  // namespace
