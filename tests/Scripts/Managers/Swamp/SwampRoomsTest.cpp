/*
 * Plays the Swamp's cabin and lake rooms through their managers and checks what a player would
 * see, hold and find again later. A test sets prefs, the user record and the collectables switch,
 * enters a room, calls a manager method as a tap would, lets time run, and then reads sprites,
 * items, shouts and prefs. The order matters: what a room restores has to be stored before it is
 * entered, and a fade has to end before a sprite or a further tap can be judged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Services/Services.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/SpriteSheet.h"
#include "Engine/TrackEntry.h"
#include "Scripts/Managers/Swamp/SwampCabinManager.h"
#include "Scripts/Managers/Swamp/SwampLakeManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Model/VeldrinsUser.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "tests/Rooms/RoomFixture.h"

namespace {

// Names of the sprite objects under SceneElements. CrocoShown reports in this order, whatever
// order the sprites appeared in.
const std::vector<std::string> kCroco{"CrocoOpen", "CrocoClose", "CrocoSockOpen", "CrocoSockClose"};

// The Swamp's two rooms as the game has them, entered with the mission's script and without the
// one-time help.
class SwampRoomsTest : public RoomTest::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        for (const char* asset : {"Scenes/SwampCabin", "Scenes/SwampLake", "en/swamp_dialogs", "Spine/Swamp/Crocodile",
                                  "Spine/Swamp/Bubbles"})
            CopyRepoAsset(asset);
        // Prefs and script are in place before a test enters its room, because the room is built
        // for the current mission and takes its texts from the script loaded here.
        Tools::SetPrefGlobalString("CurrentMission", "Swamp");
        Tools::SetPrefGlobalBool("HotspotShown", true);
        LocalizationManager::Reload("Swamp");
    }

    // The switch is set before the room is entered, since it decides which crocodile the cabin
    // shows first: CrocoSockClose with collectables, CrocoClose without. The config manager is
    // brought up first, so that whatever it does on creation comes before the value chosen here.
    void EnterCabin(bool collectables) {
        RemoteConfigManager::Instance();
        Engine::Services::RemoteConfig().SetDefaults({{"WithCollectables", collectables}});
        EnterRoom("SwampCabin");
    }
    // Looked up anew on each call, so a test that enters the cabin several times gets the manager
    // of the present room.
    SwampCabinManager* Cabin() { return Engine::GameObject::FindObjectOfType<SwampCabinManager>(); }

    // The crocodile sprites that show once the fades are over.
    std::vector<std::string> CrocoShown() {
        // This moves the game on by 0.6 s, so asking what shows also ends the time in which taps
        // are ignored. A test that wants a tap during a fade must make it before calling this.
        RunSeconds(0.6f);
        std::vector<std::string> shown;
        // A sprite counts only at nearly full alpha, which leaves out one still fading. An object
        // that is not found is skipped without a failure, so callers compare the whole list.
        for (const std::string& name : kCroco)
            if (Engine::GameObject* o = Object("SceneElements/" + name))
                if (auto* r = o->GetComponent<Engine::SpriteRenderer>(); r && r->materialColor.a > 0.99f) shown.push_back(name);
        return shown;
    }
    bool Open() { return Tools::GetPrefBool("CrocodileOpen"); }
    // The user record's numbers of this game, joined by commas.
    static std::string Found() {
        // An empty record gives an empty text, {6} gives "6" and {6, 7} would give "6,7".
        std::string text;
        for (int32_t n : VeldrinsUser::Local().dudoVevare) text += (text.empty() ? "" : ",") + std::to_string(n);
        return text;
    }
    // Changes a local copy and writes it back to the prefs. The whole list is replaced, so false
    // also drops any other number found; 6 is the socks' number.
    static void SetOwned(bool socks) {
        VeldrinsUser user = VeldrinsUser::Local();
        user.dudoVevare = socks ? std::vector<int32_t>{6} : std::vector<int32_t>{};
        user.SaveToPrefs();
    }
    using Shown = std::vector<std::string>;
};

TEST_F(SwampRoomsTest, TheScriptSaysEveryLineTheRoomsAndTheirScenesAskForAndEveryItemHasItsPicture) {
    // The item pictures are copied here because the common set-up leaves them out.
    CopyRepoAsset("Sprites/Items/SwampItems");
    LocalizationManager& texts = LocalizationManager::GetInstance();
    // These are expectations, not assertions, so one run names every key the script lacks.
    for (const char* key :
         {"use.bloodymop.on.counter", "use.mop.on.body", "pick.up.body.first", "use.clothes.on.fire", "use.mop.on.faucet",
          "does.not.look.good", "river.hit", "leave.body.first", "use.fishing.rod.on.croc", "use.fishing.rod.on.river",
          "mop.cleaned", "completion.description", "smoke.stronger", "mission.lost.1", "mission.lost.2", "mission.lost.3",
          "body.too.heavy", "fireplace.look", "faucet.look", "blood.look", "crocodile.look", "clothes.out.of.reach"})
        EXPECT_TRUE(texts.GetShout(key)) << key;
    auto sheet = Engine::SpriteSheet::Load("Sprites/Items/SwampItems");
    // The sheet is dereferenced in the loop below, so the test has to stop here without it.
    ASSERT_TRUE(sheet);
    for (const char* item : {"Mop", "BloodyMop", "FishingRod", "Wheelbarrow", "WheelbarrowBody", "Clothes"}) {
        std::string lower = item;
        // The script's keys are lower case while items and sprites keep their capitals:
        // WheelbarrowBody is asked for as view.item.wheelbarrowbody. The lambda takes an unsigned
        // char because std::tolower is undefined for negative values.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(texts.GetShout("view.item." + lower)) << item;
        EXPECT_TRUE(texts.GetShout("view.item.hint." + lower)) << item;
        EXPECT_EQ(sheet->GetSprite(item), item);
    }
}

TEST_F(SwampRoomsTest, TheCrocodileOpensOnTheSocksTheNextTapTakesThemAndTheThirdClosesOnThePlainMouth) {
    EnterCabin(true);
    EXPECT_EQ(CrocoShown(), Shown{"CrocoSockClose"});
    // Sprites by tap: CrocoSockClose, CrocoSockOpen, CrocoOpen, CrocoClose, CrocoOpen. Each
    // CrocoShown between the taps waits out the fade, so the next tap counts.
    Cabin()->ClickCrocodile();
    EXPECT_TRUE(Open());
    Cabin()->ClickCrocodile();  // during the fade: nothing
    EXPECT_EQ(Found(), "");
    EXPECT_EQ(CrocoShown(), Shown{"CrocoSockOpen"});

    Cabin()->ClickCrocodile();
    EXPECT_EQ(Found(), "6") << "the socks, stored as their value + 1";
    EXPECT_TRUE(Open()) << "the mouth stays open";
    EXPECT_EQ(CrocoShown(), Shown{"CrocoOpen"});

    Cabin()->ClickCrocodile();
    EXPECT_FALSE(Open());
    EXPECT_EQ(CrocoShown(), Shown{"CrocoClose"});
    Cabin()->ClickCrocodile();
    EXPECT_EQ(CrocoShown(), Shown{"CrocoOpen"}) << "owned socks are never shown again";
    EXPECT_EQ(Found(), "6");
}

// Without socks to take, the cycle is two taps long instead of three, and the user record stays
// empty.
TEST_F(SwampRoomsTest, WithoutCollectablesTheCrocodileOnlyOpensAndCloses) {
    EnterCabin(false);
    EXPECT_EQ(CrocoShown(), Shown{"CrocoClose"});
    Cabin()->ClickCrocodile();
    EXPECT_EQ(CrocoShown(), Shown{"CrocoOpen"});
    Cabin()->ClickCrocodile();
    EXPECT_EQ(CrocoShown(), Shown{"CrocoClose"});
    EXPECT_EQ(Found(), "");
}

TEST_F(SwampRoomsTest, SocksTakenInAVisitCountAsOwnedEvenWhenTheFoundListLosesThem) {
    EnterCabin(true);
    Cabin()->ClickCrocodile();
    // Without this wait the second tap would fall into the opening fade and be ignored, and no
    // socks would be taken.
    RunSeconds(0.6f);
    Cabin()->ClickCrocodile();
    // The record is emptied while the room stays open, so only what the room itself remembers can
    // tell that the socks are gone.
    SetOwned(false);  // the store did not keep them
    Cabin()->ClickCrocodile();
    EXPECT_FALSE(Open()) << "the mouth closes instead of offering the socks again";
    EXPECT_EQ(CrocoShown(), Shown{"CrocoClose"});
}

TEST_F(SwampRoomsTest, TheRestoredCrocodileShowsExactlyOneSprite) {
    // The three flags are the inputs of the choice: the socks show only when collectables are on
    // and the socks are not owned, and open picks the mouth. The last case has socks not owned but
    // switched off, so it expects the plain open mouth.
    struct Case {
        bool open, collectables, owned;
        std::string shown;
    };
    for (const Case& c : {Case{true, true, false, "CrocoSockOpen"}, Case{true, true, true, "CrocoOpen"},
                          Case{false, true, true, "CrocoClose"}, Case{true, false, false, "CrocoOpen"}}) {
        // All inputs are written in each round and before the room is entered, so nothing is left
        // over from the round before. A failure prints the flags as digits, such as 110.
        Tools::SetPrefBool("CrocodileOpen", c.open);
        SetOwned(c.owned);
        EnterCabin(c.collectables);
        EXPECT_EQ(CrocoShown(), Shown{c.shown}) << c.open << c.collectables << c.owned;
    }
}

// A briefcase of 15: a pick-up is refused, and whatever a refused pick-up would change stays.
TEST_F(SwampRoomsTest, AFullBriefcaseLeavesTheRodAndTheWheelbarrowOnTheirShadows) {
    struct Case {
        std::string scene, item, shadow;
        // A plain function pointer is enough because the lambdas capture nothing. They look the
        // manager up when called, which is after the room has been entered.
        void (*pickUp)();
    };
    const Case cases[] = {
        {"SwampCabin", "FishingRod", "Items/FishingRodShadow",
         [] { Engine::GameObject::FindObjectOfType<SwampCabinManager>()->PickUpRod(); }},
        {"SwampLake", "Wheelbarrow", "SceneElements/WheelbarrowShadow",
         [] { Engine::GameObject::FindObjectOfType<SwampLakeManager>()->PickUpWheelbarrow(); }},
    };
    for (const Case& c : cases) {
        EnterRoom(c.scene);
        // Counting starts at the number already held, so the briefcase ends exactly full: with
        // none held, Filler0 to Filler14 are added.
        for (int i = static_cast<int>(ItemsManager::GetItems().size()); i < ItemsManager::MAX; ++i) Held("Filler" + std::to_string(i));
        c.pickUp();
        Step();
        EXPECT_FALSE(ShoutText().empty()) << "the briefcase says it is full";
        // Gives a wrongly started fade or removal time to finish, so that "stays" is not checked
        // too early.
        RunSeconds(0.6f);
        EXPECT_FALSE(ItemsManager::ContainsItem(c.item)) << c.item;
        EXPECT_TRUE(Object("Items/" + c.item)) << c.item << " stays";
        EXPECT_TRUE(Object("Spotlights/" + c.item + "Spot")) << c.item << " keeps its marker";
        Engine::GameObject* shadow = Object(c.shadow);
        ASSERT_TRUE(shadow) << c.shadow << " stays";
        EXPECT_GT(shadow->GetComponent<Engine::SpriteRenderer>()->materialColor.a, 0.99f) << c.shadow;
        // The stored mark matters as much as the sprite, since it is progress that outlives the
        // visit.
        EXPECT_FALSE(Tools::ContainsProgressPref("picked_item_" + c.item)) << c.item;
    }
}

TEST_F(SwampRoomsTest, TheThrowIntoAFullBriefcaseStillGivesTheEmptyWheelbarrowBack) {
    EnterRoom("SwampLake");
    Held("WheelbarrowBody");
    // The loaded wheelbarrow takes one of the places, so the fillers bring the count to MAX, not
    // past it.
    for (int i = static_cast<int>(ItemsManager::GetItems().size()); i < ItemsManager::MAX; ++i) Held("Filler" + std::to_string(i));
    auto* lake = Engine::GameObject::FindObjectOfType<SwampLakeManager>();
    // The body may be thrown from the Dock as well as at the River, which the next test uses.
    lake->CombineItems(Select("WheelbarrowBody"), ObjectNamed("Dock"));
    EXPECT_TRUE(Tools::GetPrefBool("DeadBodyThrown"));
    EXPECT_TRUE(ItemsManager::ContainsItem("Wheelbarrow")) << "the loaded one went first, so there was room";
    EXPECT_FALSE(ItemsManager::ContainsItem("WheelbarrowBody"));
    // One item went and one came: 15, then 14, then 15 again. Adding the empty wheelbarrow first
    // would have met a full briefcase.
    EXPECT_EQ(static_cast<int>(ItemsManager::GetItems().size()), ItemsManager::MAX);
}

TEST_F(SwampRoomsTest, TheBodySinksInBubblesAndTheClothesSurfaceSixAndAHalfSecondsAfterTheThrow) {
    EnterRoom("SwampLake");
    auto* lake = Engine::GameObject::FindObjectOfType<SwampLakeManager>();
    lake->CombineItems(Select("WheelbarrowBody"), ObjectNamed("River"));
    Step();
    EXPECT_TRUE(Object("Items/DeadBody")) << "the body falls into the water";
    EXPECT_FALSE(Object("Bubbles"));
    // The checks fall at about 3.0, 6.2 and 6.7 s after the throw, so the last two enclose the
    // moment at 6.5 s when the clothes replace the bubbles.
    RunSeconds(3.0f);
    EXPECT_FALSE(Object("Items/DeadBody"));
    EXPECT_TRUE(Object("Bubbles"));
    RunSeconds(3.2f);
    EXPECT_FALSE(Object("SceneElements/Clothes"));
    RunSeconds(0.5f);
    EXPECT_FALSE(Object("Bubbles"));
    EXPECT_TRUE(Object("SceneElements/Clothes"));
    EXPECT_TRUE(Object("Spotlights/ClothesSpot"));
}

TEST_F(SwampRoomsTest, OneFlameFrameShowsAtFirstAndTheFlameMovesOnByOneFrameEveryFifthOfASecond) {
    EnterCabin(false);
    // The frames showing, brightest first.
    auto showing = [this] {
        std::vector<std::pair<float, int>> lit;
        for (int n = 1; n <= 6; ++n) {
            Engine::GameObject* o = Object("Fire/Fire" + std::to_string(n));
            EXPECT_TRUE(o) << "every frame stays active";
            float a = o ? o->GetComponent<Engine::SpriteRenderer>()->materialColor.a : 0.0f;
            if (a > 0.01f) lit.push_back({a, n});
        }
        // Pairs sort by alpha first, and the reverse iterators put the largest at the front.
        std::sort(lit.rbegin(), lit.rend());
        return lit;
    };
    // Half a step of 0.2 s. From here each wait of 0.2 s lands in the middle of a step again, away
    // from the moments when the frame changes.
    RunSeconds(0.1f);
    auto first = showing();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NE(first[0].second, 6) << "the first frame is one of 1 to 5";
    for (int k = 1; k <= 8; ++k) {
        RunSeconds(0.2f);  // half-way through a step: the next frame is the brighter one
        auto now = showing();
        // At most two frames overlap, one fading out while the next fades in.
        ASSERT_LE(now.size(), 2u);
        ASSERT_FALSE(now.empty());
        // Frames count from 1 and wrap after 6. Starting at frame 4, step 1 gives (4 - 1 + 1) % 6
        // + 1 = 5 and step 3 gives 6 % 6 + 1 = 1. Eight steps pass the wrap from any start.
        EXPECT_EQ(now[0].second, (first[0].second - 1 + k) % 6 + 1) << "step " << k;
    }
}

TEST_F(SwampRoomsTest, EachLakeCrocodileGoesInFirstAndThenInAndOutInTurn) {
    EnterRoom("SwampLake");
    auto* lake = Engine::GameObject::FindObjectOfType<SwampLakeManager>();
    ASSERT_TRUE(lake);
    std::vector<Engine::Ref<Engine::SkeletonAnimation>> cocos{lake->coco1, lake->coco2, lake->coco3, lake->coco4};
    std::vector<std::vector<std::string>> seen(4);
    std::vector<Engine::SkeletonAnimation::EntryPtr> last(4);
    // 900 steps, 30 s at 30 steps a second. With turns at most 9 s apart, at least three fall into
    // that time.
    for (int frame = 0; frame < 30 * 30; ++frame) {
        Step();
        for (size_t i = 0; i < cocos.size(); ++i) {
            ASSERT_TRUE(cocos[i]);
            auto entry = cocos[i]->GetCurrent(0);
            // Entries are compared, not names, so the same animation started twice in a row is
            // recorded twice and breaks the in and out pattern below.
            if (entry && entry != last[i]) seen[i].push_back(entry->animationName());
            last[i] = entry;
        }
    }
    for (const auto& names : seen) {
        ASSERT_GE(names.size(), 3u) << "a turn every 3 to 9 s";
        for (size_t k = 0; k < names.size(); ++k) EXPECT_EQ(names[k], k % 2 == 0 ? "in" : "out");
    }
}

}  // namespace
