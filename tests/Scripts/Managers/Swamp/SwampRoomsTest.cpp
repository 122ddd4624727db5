#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Services/Services.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TrackEntry.h"
#include "Scripts/Managers/Swamp/SwampCabinManager.h"
#include "Scripts/Managers/Swamp/SwampLakeManager.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "tests/Rooms/RoomFixture.h"

namespace {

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
        Tools::SetPrefGlobalString("CurrentMission", "Swamp");
        Tools::SetPrefGlobalBool("HotspotShown", true);
        LocalizationManager::Reload("Swamp");
    }

    void EnterCabin(bool collectables) {
        RemoteConfigManager::Instance();
        Engine::Services::RemoteConfig().SetDefaults({{"WithCollectables", collectables}});
        EnterRoom("SwampCabin");
    }
    SwampCabinManager* Cabin() { return Engine::GameObject::FindObjectOfType<SwampCabinManager>(); }

    // The crocodile sprites that show once the fades are over.
    std::vector<std::string> CrocoShown() {
        RunSeconds(0.6f);
        std::vector<std::string> shown;
        for (const std::string& name : kCroco)
            if (Engine::GameObject* o = Object("SceneElements/" + name))
                if (auto* r = o->GetComponent<Engine::SpriteRenderer>(); r && r->materialColor.a > 0.99f) shown.push_back(name);
        return shown;
    }
    bool Open() { return Tools::GetPrefBool("CrocodileOpen"); }
    std::string Found() { return Tools::GetPrefGlobalString("DudoVevare", ""); }
    using Shown = std::vector<std::string>;
};

TEST_F(SwampRoomsTest, TheCrocodileOpensOnTheSocksTheNextTapTakesThemAndTheThirdClosesOnThePlainMouth) {
    EnterCabin(true);
    EXPECT_EQ(CrocoShown(), Shown{"CrocoSockClose"});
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
    RunSeconds(0.6f);
    Cabin()->ClickCrocodile();
    Tools::SetPrefGlobalString("DudoVevare", "");  // the store did not keep them
    Cabin()->ClickCrocodile();
    EXPECT_FALSE(Open()) << "the mouth closes instead of offering the socks again";
    EXPECT_EQ(CrocoShown(), Shown{"CrocoClose"});
}

TEST_F(SwampRoomsTest, TheRestoredCrocodileShowsExactlyOneSprite) {
    struct Case {
        bool open, collectables, owned;
        std::string shown;
    };
    for (const Case& c : {Case{true, true, false, "CrocoSockOpen"}, Case{true, true, true, "CrocoOpen"},
                          Case{false, true, true, "CrocoClose"}, Case{true, false, false, "CrocoOpen"}}) {
        Tools::SetPrefBool("CrocodileOpen", c.open);
        Tools::SetPrefGlobalString("DudoVevare", c.owned ? "6" : "");
        EnterCabin(c.collectables);
        EXPECT_EQ(CrocoShown(), Shown{c.shown}) << c.open << c.collectables << c.owned;
    }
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
        std::sort(lit.rbegin(), lit.rend());
        return lit;
    };
    RunSeconds(0.1f);
    auto first = showing();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NE(first[0].second, 6) << "the first frame is one of 1 to 5";
    for (int k = 1; k <= 8; ++k) {
        RunSeconds(0.2f);  // half-way through a step: the next frame is the brighter one
        auto now = showing();
        ASSERT_LE(now.size(), 2u);
        ASSERT_FALSE(now.empty());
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
    for (int frame = 0; frame < 30 * 30; ++frame) {
        Step();
        for (size_t i = 0; i < cocos.size(); ++i) {
            ASSERT_TRUE(cocos[i]);
            auto entry = cocos[i]->GetCurrent(0);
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
