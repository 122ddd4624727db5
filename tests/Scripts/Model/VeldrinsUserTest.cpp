/*
 * These tests cover the VeldrinsUser record: an email, an id, a signed-in flag and lists of
 * collected numbers. The record is turned into JSON and back, kept in the preference store, and
 * merged with another record or with a server's dictionary. Most checks concern what happens to
 * the lists, where each number is kept once and in a set order, and to fields whose input is
 * absent or of the wrong type. The static calls work on the stored record, so a test can change it
 * and read it back through Local.
 */
#include <gtest/gtest.h>

#include "Zeph/ZephInit.h"

#include <string>
#include <vector>

#include "Scripts/Model/VeldrinsUser.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/Prefs.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using Numbers = std::vector<int32_t>;

class VeldrinsUserTest : public ZephTest::StoreFixture {};

TEST_F(VeldrinsUserTest, TheRecordRoundTripsThroughJsonAndTheStore) {
    VeldrinsUser user;
    user.email = "a@b.c";
    user.greyOrchard = {3, 1};
    user.dudoVevare = {6};
    user.loggedIn = true;
    VeldrinsUser copy;
    copy.ImportFromJSON(user.ToJSON());
    EXPECT_EQ(copy.email, user.email);
    // A field that was never set has to come back unset, not as an empty string.
    EXPECT_FALSE(copy.id) << "no id was ever set";
    EXPECT_EQ(copy.greyOrchard, (Numbers{3, 1}));
    EXPECT_EQ(copy.dudoVevare, (Numbers{6}));
    EXPECT_TRUE(copy.ironLantern.empty());
    EXPECT_TRUE(copy.loggedIn);

    user.SaveToPrefs();
    EXPECT_TRUE(Zeph::Prefs::Get("VeldrinsUser").IsDict()) << "stored as the store's object, under the type name";
    VeldrinsUser loaded;
    loaded.LoadFromPrefs();
    EXPECT_EQ(loaded.ToJSON(), user.ToJSON());
    VeldrinsUser imported;
    imported.Import(loaded);
    EXPECT_EQ(imported.ToJSON(), user.ToJSON());
}

// Absent members leave a field, present ones replace it; bad input is logged and changes only
// what it can read.
TEST_F(VeldrinsUserTest, ImportTakesWhatItCanReadAndNothingElse) {
    struct Case {
        std::string json;
        Numbers dudoVevare;
        std::string email;
    };
    // An absent member keeps the old value, while null empties it. A list is read entry by entry:
    // [3, "x", 3, 2.5, 5] loses the string, the repeat and the fraction and gives 3, 5. A member
    // of the wrong type as a whole is ignored, and so is text that is not a JSON object. The last
    // case nests 5000 arrays, which the parser has to survive.
    for (const Case& c : {
             Case{"", {1, 2}, "old"},
             Case{"{}", {1, 2}, "old"},
             Case{R"({"dudoVevare": [4]})", {4}, "old"},
             Case{R"({"email": "new"})", {1, 2}, "new"},
             Case{R"({"email": null, "dudoVevare": null})", {}, ""},
             Case{R"({"dudoVevare": [3, "x", 3, 2.5, 5]})", {3, 5}, "old"},
             Case{R"({"dudoVevare": "3", "email": 7})", {1, 2}, "old"},
             Case{"not json", {1, 2}, "old"},
             Case{"[1, 2]", {1, 2}, "old"},
             Case{std::string(5000, '[') + std::string(5000, ']'), {1, 2}, "old"},
         }) {
        VeldrinsUser user;
        user.dudoVevare = {1, 2};
        user.email = "old";
        user.ImportFromJSON(c.json);
        EXPECT_EQ(user.dudoVevare, c.dudoVevare) << c.json.substr(0, 40);
        // An unset email reads as "" here, which is what the case with null expects.
        EXPECT_EQ(user.email.value_or(""), c.email) << c.json.substr(0, 40);
    }
}

TEST_F(VeldrinsUserTest, MergingPutsTheNewNumbersFirstAndKeepsTheCurrentAccount) {
    struct Case {
        Numbers current, incoming, merged;
    };
    // The incoming numbers come first, then the current ones not yet in the list: {3, 1} followed
    // by {1, 2} gives {3, 1, 2}. Repeats inside the incoming list are dropped too, so {2, 2, 4}
    // becomes {2, 4}.
    for (const Case& c : {Case{{1, 2}, {3, 1}, {3, 1, 2}}, Case{{}, {}, {}}, Case{{5}, {}, {5}},
                          Case{{}, {2, 2, 4}, {2, 4}}, Case{{6, 1}, {1, 6}, {1, 6}}}) {
        VeldrinsUser current, incoming;
        current.email = "mine";
        current.loggedIn = true;
        incoming.email = "theirs";
        // All three lists get the same numbers, so a list left out of the merge would show.
        current.dudoVevare = current.greyOrchard = current.ironLantern = c.current;
        incoming.dudoVevare = incoming.greyOrchard = incoming.ironLantern = c.incoming;
        VeldrinsUser& merged = Tools::MergeUsers(current, incoming);
        // The merge changes its first argument and returns a reference to it, not a new record.
        EXPECT_EQ(&merged, &current);
        EXPECT_EQ(merged.dudoVevare, c.merged);
        EXPECT_EQ(merged.greyOrchard, c.merged);
        EXPECT_EQ(merged.ironLantern, c.merged);
        EXPECT_EQ(merged.email, "mine");
        EXPECT_TRUE(merged.loggedIn);
    }
}

TEST_F(VeldrinsUserTest, AddingKeepsEachNumberOnceInTheOrderFound) {
    VeldrinsUser::AddItemDudoVevare(3);
    VeldrinsUser::AddItemDudoVevare(6);
    VeldrinsUser::AddItemDudoVevare(3);
    VeldrinsUser::AddItemIronLantern(1);
    EXPECT_EQ(VeldrinsUser::Local().dudoVevare, (Numbers{3, 6}));
    // This list is asked by enumerator, the IronLantern list by plain number.
    EXPECT_TRUE(VeldrinsUser::HasItemDudoVevare(CollectibleDudoVevare::Hat));
    EXPECT_TRUE(VeldrinsUser::HasItemDudoVevare(CollectibleDudoVevare::Socks));
    EXPECT_FALSE(VeldrinsUser::HasItemDudoVevare(CollectibleDudoVevare::Shirt));
    EXPECT_TRUE(VeldrinsUser::HasItemIronLantern(1)) << "the stored number itself";
    EXPECT_FALSE(VeldrinsUser::HasItemIronLantern(2));
}

// The list kept before the record: moved in once, after what the record holds, then deleted.
TEST_F(VeldrinsUserTest, TheStandInListMovesIntoTheRecordOnceAndGoes) {
    VeldrinsUser::AddItemDudoVevare(2);
    // The record already holds 2. "x" and the empty entry are no numbers, the long one does not
    // fit in 32 bits and 2 is a repeat, so only 6 and 4 are added behind it.
    Tools::SetPrefGlobalString("DudoVevare", "x,,6,99999999999999999999,2,4");
    EXPECT_EQ(VeldrinsUser::Local().dudoVevare, (Numbers{2, 6, 4}));
    EXPECT_FALSE(Zeph::Prefs::HasKey("DudoVevare"));
    VeldrinsUser stored;
    stored.LoadFromPrefs();
    EXPECT_EQ(stored.dudoVevare, (Numbers{2, 6, 4})) << "the record itself holds them now";

    // A value of the wrong type adds nothing, but its key is deleted all the same.
    Zeph::Prefs::Set("DudoVevare", Zeph::Value(7));  // not a list at all
    EXPECT_EQ(VeldrinsUser::Local().dudoVevare, (Numbers{2, 6, 4}));
    EXPECT_FALSE(Zeph::Prefs::HasKey("DudoVevare"));
}

TEST_F(VeldrinsUserTest, SignedOutTheRecordStaysOnTheDevice) {
    VeldrinsUser user;
    user.dudoVevare = {1};
    bool ready = false;
    user.Save([&] { ready = true; });  // the local copy only: nothing waits for a server
    // No frame is stepped in between, so the callback must have run before Save returned.
    EXPECT_TRUE(ready);
    EXPECT_EQ(ZephInit::Existing(), nullptr) << "no connection is made";
    EXPECT_EQ(VeldrinsUser::Local().dudoVevare, (Numbers{1}));
    user.DelFromPrefs();
    EXPECT_FALSE(Zeph::Prefs::HasKey("VeldrinsUser"));
    EXPECT_TRUE(VeldrinsUser::Local().dudoVevare.empty()) << "a missing record loads empty";
}

TEST_F(VeldrinsUserTest, AServerCopyIsCheckedBeforeItIsMerged) {
    VeldrinsUser user;
    user.dudoVevare = {1, 2};
    user.email = "local";
    Zeph::Value::Dict server;
    // 9 and 0 are out of range, the second 3 is a repeat and "4" is a string, which leaves 3, 1,
    // 5, 6, 2, 4. The local 1 and 2 are already among them and add nothing.
    server.Set("dudoVevare", Zeph::Value(Zeph::Value::List{3, 9, 0, 3, "4", 1, 5, 6, 2, 4}));
    server.Set("greyOrchard", Zeph::Value("junk"));
    server.Set("ironLantern", Zeph::Value(Zeph::Value::List{2}));
    // An email of 300 characters is not taken over, so the local one stays.
    server.Set("email", Zeph::Value(std::string(300, 'x')));
    // The signed-in flag is not taken from the server's copy.
    server.Set("loggedIn", Zeph::Value(true));
    user.MergeServer(server);
    EXPECT_EQ(user.dudoVevare, (Numbers{3, 1, 5, 6, 2, 4})) << "numbers 1 to 6, once, at most six, the server's first";
    EXPECT_TRUE(user.greyOrchard.empty());
    EXPECT_EQ(user.ironLantern, (Numbers{2}));
    EXPECT_EQ(user.email, std::optional<std::string>("local"));
    EXPECT_FALSE(user.loggedIn);
}

}  // namespace
