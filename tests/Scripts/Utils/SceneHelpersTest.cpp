/*
 * Covers changing rooms behind the HUD's curtain, finding sprites in their sheets, and the
 * SceneLoader component with its overlay. The tests start in the scene Room, ask for a change and
 * then step the world, because loads and fades move on only with those steps. HUD::FadingOut holds
 * while the curtain closes over the old room and HUD::FadingIn while it opens over the new one.
 * SceneLoader::GetActiveScene tells when the room itself has changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/AudioSystem.h"
#include "Engine/Cursor.h"
#include "Engine/GameObject.h"
#include "Engine/Operations.h"
#include "Engine/Resources.h"
#include "Engine/SceneManager.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/UI/WindowStack.h"
#include "Scripts/Utils/SceneLoader.h"
#include "Scripts/Utils/SpriteHelper.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using Engine::GameObject;

// Counts the calls that a scene binds to it.
class SceneHelpersProbe : public Engine::Behaviour {
public:
    // The scene text reaches the method by the name given here, as in
    // Loader:SceneHelpersProbe.Done.
    static void Describe(Engine::TypeInfo& t) { t.Operation("Done", &SceneHelpersProbe::Done); }
    // Static, so it can be read without finding the component. It also outlasts a test, which is
    // why SetUp puts it back to zero.
    static inline int done = 0;
    void Done() { ++done; }
};
ENGINE_REGISTER_COMPONENT(SceneHelpersProbe);

class SceneHelpersTest : public ZephTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        SceneHelpersProbe::done = 0;
        WriteTemplate("Audio/clips", R"({"clips": {"Sfx/Footsteps": 1.6}})");
        CopyRepoAsset("Prefabs/MenuController");
        CopyRepoAsset("Prefabs/HUD");
        CopyRepoAsset("Prefabs/GridItem");
        for (const char* scene : {"Room", "SwampLake", "Next"})
            WriteScene(scene, std::string(R"({"scene": ")") + scene + R"(", "objects": [{"name": "Marker"}]})");
        // The load takes effect in the step that follows, so without that step a test would begin
        // before Room is active.
        Engine::SceneManager::LoadScene("Room");
        Step();
    }

    std::vector<std::string> Cues() {
        std::vector<std::string> out;
        for (auto& cue : world().Service<Engine::AudioSystem>().TakeCues()) out.push_back(cue.clip);
        return out;
    }
};

// 0 is an open curtain, 1 a shut one. It reads the HUD, which the first scene change brings, so
// the tests call it only after one.
float CurtainAlpha() { return HUD::Instance()->loaderBanner->color.a; }

TEST_F(SceneHelpersTest, ASceneChangeClosesTheModalAndLoadsBehindTheCurtainOnTheGameClock) {
    WindowStack::Open(GameObject::Create("Window")->AddComponent<Engine::Behaviour>(), {});
    ASSERT_TRUE(General::ShowingModal);
    // A cursor other than the default, so that the reset to CursorDefault below can be seen.
    Engine::Cursor::SetCursor("Cursors/Over", {3, 3});
    Tools::LoadScene("SwampLake");
    EXPECT_FALSE(General::ShowingModal) << "cleared before the HUD is asked";
    EXPECT_EQ(Engine::Cursor::state().texture, "Cursors/CursorDefault");
    EXPECT_TRUE(HUD::Exists()) << "the first change brings the HUD";
    EXPECT_TRUE(HUD::FadingOut);

    // A step is 1/30 s and the default curtain closes in 0.4 s. Eleven steps make 0.367 s, one
    // short; the twelfth shuts it and changes the room.
    Step(11);  // 0.367 s
    EXPECT_EQ(SceneLoader::GetActiveScene(), "Room");
    EXPECT_GT(CurtainAlpha(), 0.5f);
    Step();  // 0.4 s: the curtain is shut and the room behind it activates
    EXPECT_EQ(SceneLoader::GetActiveScene(), "SwampLake");
    EXPECT_FLOAT_EQ(CurtainAlpha(), 1.0f);
    Step();
    EXPECT_FALSE(HUD::FadingOut);
    EXPECT_TRUE(HUD::FadingIn) << "the curtain opens over the new room";
    RunSeconds(0.4f);
    EXPECT_FALSE(HUD::FadingIn || HUD::FadingScene);
    EXPECT_FLOAT_EQ(CurtainAlpha(), 0.0f);
    EXPECT_TRUE(Cues().empty()) << "no sound by default";
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

TEST_F(SceneHelpersTest, TheTimeScaleHoldsTheCurtainARequestWhileItClosesIsDroppedAndOneWhileItOpensWaits) {
    // Asks for a curtain of one second and a sound. The sound is cued at the request, not when the
    // room changes.
    Tools::LoadScene("SwampLake", 1.0f, SoundFx::Footsteps);
    EXPECT_EQ(Cues(), std::vector<std::string>{"Footsteps"});
    // Comes while the curtain is closing, so it is lost and does not replace SwampLake as the
    // target.
    Tools::LoadScene("Next");
    Engine::Time::SetTimeScale(0.0f);
    RunSeconds(2.0f);
    EXPECT_EQ(SceneLoader::GetActiveScene(), "Room") << "frozen with the game clock";
    Engine::Time::SetTimeScale(1.0f);
    // The two frozen seconds did not count, so the whole second of closing still lies ahead. 1.1 s
    // ends just after the change of room, with the curtain on its way open.
    RunSeconds(1.1f);
    EXPECT_EQ(SceneLoader::GetActiveScene(), "SwampLake");
    Tools::LoadScene("Next");  // the curtain is still opening
    Step();
    EXPECT_EQ(SceneLoader::GetActiveScene(), "SwampLake") << "the request while it closed was dropped";
    // Long enough for the rest of the opening and for a whole second change with the default
    // curtain, 0.4 s each way.
    RunSeconds(3.0f);
    EXPECT_EQ(SceneLoader::GetActiveScene(), "Next") << "the one while it opened followed it";
    EXPECT_FLOAT_EQ(CurtainAlpha(), 0.0f);
}

TEST_F(SceneHelpersTest, SpritesAreFoundByExactNameInTheCurrentMissionsSheetTheCommonOnesOrAWholePath) {
    WriteTemplate("Sprites/Items/SwampItems", R"({"sheet": "Sprites/Items/SwampItems", "sprites": ["Bucket", "Mop"]})");
    WriteTemplate("Sprites/Common/Inventory", R"({"sheet": "Sprites/Common/Inventory", "sprites": ["view", "use"]})");
    WriteTemplate("Sprites/Items/Collectables", R"({"sheet": "Sprites/Items/Collectables", "sprites": ["Coin"]})");
    // The current mission is part of the sheet's name: Items with Swamp leads to
    // Sprites/Items/SwampItems. With Diner, further down, the same call looks for a sheet that was
    // never written.
    Tools::SetPrefGlobalString("CurrentMission", "Swamp");

    EXPECT_EQ(SpriteHelper::GetSpriteInAtlas("Items", "Mop"), "Mop");
    EXPECT_EQ(SpriteHelper::GetSpriteInAtlas("Items", "mop"), "") << "letter case counts";
    EXPECT_EQ(SpriteHelper::GetGenericSpriteInAtlas("Inventory", "use"), "use");
    EXPECT_EQ(SpriteHelper::GetSpriteInAtlasFullURL("Sprites/Items/Collectables", "Coin"), "Coin");

    Tools::SetPrefGlobalString("CurrentMission", "Diner");
    EXPECT_EQ(SpriteHelper::GetSpriteInAtlas("Items", "Mop"), "") << "another mission's sheet, which is missing";
    EXPECT_TRUE(ErrorText().empty()) << "misses are warnings, not errors";
}

TEST_F(SceneHelpersTest, TheSceneLoaderShowsItsOverlayAtTheFirstPhysicsStepAndUntilItsLoadEnds) {
    // The overlay is given by its path from the root object, and the callback as object, component
    // and operation.
    WriteScene("Loading", R"({"scene": "Loading", "objects": [
      {"name": "Loader", "components": [
        {"type": "SceneLoader", "scene": "Next", "loading": true, "loadingContainer": "Loader/Overlay",
         "endCallback": "Loader:SceneHelpersProbe.Done"},
        {"type": "SceneHelpersProbe"}],
       "children": [{"name": "Overlay"}]}]})");
    Engine::SceneManager::LoadScene("Loading");
    Step(2);  // the load, then the loader's first frame
    EXPECT_EQ(SceneLoader::GetActiveScene(), "Loading");
    GameObject* loader = GameObject::FindGlobal("Loader");
    ASSERT_NE(loader, nullptr);
    GameObject* overlay = loader->Find("Overlay");
    EXPECT_TRUE(overlay->activeSelf()) << "hidden before the first frame, shown at its first physics step";
    EXPECT_FALSE(loader->GetComponent<SceneLoader>()->loading);

    // Otherwise loading Next would destroy the loader along with its scene, and the overlay
    // pointer used below would dangle.
    Engine::DontDestroyOnLoad(loader);  // the loader's routine lives on with it
    ASSERT_TRUE(Engine::Operations::Call(*loader->GetComponent<SceneLoader>(), "LoadNewScene"));
    EXPECT_TRUE(overlay->activeSelf());
    Step();
    EXPECT_TRUE(overlay->activeSelf()) << "still loading";
    // The load ends within these three steps. Only then is the overlay hidden and endCallback run,
    // exactly once.
    Step(3);
    EXPECT_EQ(SceneLoader::GetActiveScene(), "Next");
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(SceneHelpersProbe::done, 1);
}

}  // namespace
