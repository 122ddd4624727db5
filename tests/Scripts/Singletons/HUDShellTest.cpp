#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Operations.h"
#include "Engine/Resources.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Managers/Mine/MineMapManager.h"
#include "Scripts/Constants/Prefs/PrefsKeysOileStation.h"
#include "Scripts/Help/Pager.h"
#include "Scripts/UI/GenericUIModal.h"
#include "Scripts/Model/ItemsManager.h"
#include "tests/Scripts/Singletons/HUDFixture.h"

namespace {

using Engine::GameObject;
using Engine::KeyCode;
using Strings = std::vector<std::string>;

// Calls of a window's operations by name, as "<type>.<operation>".
Strings& Calls() {
    // Built on the first call and shared by every probe type. It outlives a single test, which is
    // why SetUp has to clear it.
    static Strings calls;
    return calls;
}

// Stands in for a window the HUD reaches by name (the map managers) until its own code exists.
template <int N>
class WindowProbe : public Engine::Behaviour {
public:
    // Each value of N is a class of its own with its own copy of this field, so three probes can
    // be registered at once under three names. N has no other use.
    static inline const char* name = "";
    // Operations are reached by string, so the two names here have to match the ones a caller asks
    // for.
    static void Describe(Engine::TypeInfo& t) {
        t.Operation("Close", &WindowProbe::Close);
        t.Operation("Show", &WindowProbe::Show);
    }
    // Logs before destroying its object, so the entry is there even though the window is going.
    // Destroying the whole object, not just the component, is what makes a lookup by window name
    // come back empty.
    void Close() {
        Calls().push_back(std::string(name) + ".Close");
        Engine::Destroy(gameObject());
    }
    void Show() { Calls().push_back(std::string(name) + ".Show"); }
};

// Registered at run time, and only while the game has no type of that name.
template <int N>
void StandIn(const char* typeName) {
    // A real type wins over the probe. The probe then keeps its empty name and logs nothing, so a
    // test on a real window must read that window's own state, as the Mine test does with
    // MineMapManager::Showing. On later tests the probe itself is found here and keeps the name it
    // got the first time.
    if (Engine::TypeRegistry::Find(typeName)) return;
    WindowProbe<N>::name = typeName;
    Engine::TypeRegistry::Register<WindowProbe<N>>(typeName);
}

// Adds the pager, the map windows and the pause check to the common HUD fixture. The pager is held
// by a Ref rather than a raw pointer because the HUD may destroy it during a test.
class HUDShellTest : public HUDTest::HUDFixture {
    Engine::Ref<GameObject> pager;

protected:
    void SetUp() override {
        HUDFixture::SetUp();
        StandIn<1>("MineMapManager");
        StandIn<2>("CementeryMapManager");
        StandIn<3>("NationalParkMapManager");
        Calls().clear();
        CopyRepoAsset("Prefabs/Pager");
        // Starts from the value the HUD must change, so a later check for true proves that the HUD
        // switched multi-touch on.
        Engine::Input::SetMultiTouchEnabled(false);
        WriteTemplate("Prefabs/Mine/MapModal", R"({"template": "Prefabs/Mine/MapModal",
          "object": {"name": "Map", "components": [{"type": "MineMapManager"}]}})");
        WriteTemplate("Prefabs/Cemetery/MapModal", R"({"template": "Prefabs/Cemetery/MapModal",
          "object": {"name": "Map", "components": [{"type": "CementeryMapManager"}]}})");
    }

    // For windows the HUD recognises by name, a bare object is enough. The Step lets it join the
    // scene before a key is sent.
    void Open(const char* name, const char* type = nullptr) {
        GameObject* window = GameObject::Create(name);
        if (type) window->AddComponent(type);
        Step();
    }

    // Shown, it is an open window; else only an object of that name.
    void OpenPager(bool shown = false) {
        Pager* made = Pager::Create();
        if (shown) made->Show(true, false, "A hint");
        pager = made->gameObject();
        Step();
    }
    // The pager is up and no close has reached it.
    bool PagerOpen() const { return pager && !pager->GetComponent<Pager>()->closing; }

    void SelectFirstSlot(HUD* hud) {
        // Writes the selection straight into the grid, without a click. "Bucket" must have been
        // saved before MakeHUD: the grid gives null for an item it does not show, and that null
        // would be dereferenced here.
        hud->gridManager->selectedItem = hud->gridManager->GetGridItem("Bucket")->GetComponent<GridItem>();
    }

    // The pause button's answer: its sound (the pause modal itself comes with the game controller).
    bool PausePressed() {
        const Strings cues = Cues();
        return std::find(cues.begin(), cues.end(), "ButtonSwitch1") != cues.end();
    }
};

TEST_F(HUDShellTest, InstanceMakesOneSurvivingHUDThatStartsTheMission) {
    Tools::SetPrefGlobalString("CurrentMission", "Swamp");
    // Both flags are set beforehand so that the check for false below shows the new HUD clearing
    // them.
    General::ActionsInactive = Tools::showingSpotlights = true;
    HUD* hud = MakeHUD();
    EXPECT_EQ(HUD::Instance(), hud);
    EXPECT_EQ(hud->gameObject()->name(), "HUD");
    EXPECT_EQ(hud->currentMission, "Swamp");
    EXPECT_EQ(hud->selectedAction, HUD::Action::USE);
    EXPECT_FALSE(General::ActionsInactive || Tools::showingSpotlights);
    EXPECT_TRUE(Engine::Input::multiTouchEnabled());
    EXPECT_FALSE(hud->redPanel->activeSelf());
    EXPECT_FALSE(hud->timePassedPanel->enabled());
    EXPECT_FALSE(hud->tutorial->activeSelf()) << "the tutorial belongs to the OilStation";
    // "Swamp" is not a mission with a map, so the icon starts hidden.
    EXPECT_FALSE(hud->mapIcon->activeSelf());

    // A HUD that a room brings gives way to the live one.
    Engine::SceneManager::LoadScene("Next");
    Step();
    // Instantiating the template directly, as a room's own copy would be, bypasses Instance(). The
    // copy bears the name "HUD(Clone)", which is how the check tells it from the survivor.
    Engine::Instantiate(Engine::Resources::Load("Prefabs/HUD"));
    Step();
    EXPECT_EQ(HUD::Instance(), hud);
    EXPECT_EQ(GameObject::FindGlobal("HUD(Clone)"), nullptr) << "the room's copy destroyed itself";
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

TEST_F(HUDShellTest, TheTutorialStaysForTheOilStationUntilItIsStopped) {
    Tools::SetPrefGlobalString("CurrentMission", "OilStation");
    EXPECT_TRUE(MakeHUD()->tutorial->activeSelf());
    // The HUD decides about the overlay when it starts, so the stopped case needs a new one. The
    // Step lets the old one go first.
    HUD::Destroy();
    Step();
    Tools::SetPrefBool(PrefsKeysOileStation::TutorialStop, true);
    EXPECT_FALSE(MakeHUD()->tutorial->activeSelf());
}

TEST_F(HUDShellTest, DestroyThenInstanceBuildsAFreshHUDWhoseGridShowsTheSavedItems) {
    ItemsManager::SaveItem("Bucket");
    ItemsManager::SaveItem("Mop");
    HUD* first = MakeHUD();
    ASSERT_NE(first->gridManager->GetGridItem("Mop"), nullptr);
    // Everything Destroy() has to put back is set to the wrong value first. The checks after it
    // run without a Step, so the reset must happen inside the call.
    General::ActionsInactive = General::ReturningItem = Tools::showingSpotlights = true;
    Engine::Input::SetMultiTouchEnabled(false);

    HUD::Destroy();
    EXPECT_FALSE(General::ActionsInactive || General::ReturningItem || Tools::showingSpotlights);
    EXPECT_TRUE(Engine::Input::multiTouchEnabled());
    EXPECT_FALSE(HUD::Exists());
    HUD* second = HUD::Instance();  // in the same frame: not the dying one
    EXPECT_NE(second, first);
    Step();
    EXPECT_EQ(HUD::Instance(), second);
    for (const char* item : {"Bucket", "Mop"}) EXPECT_NE(second->gridManager->GetGridItem(item), nullptr) << item;

    // Destroy() cleared this flag above, whereas DestroyIfExists() must leave it alone. Setting it
    // again is what separates the two.
    General::ActionsInactive = true;
    HUD::DestroyIfExists();
    Step();
    EXPECT_FALSE(HUD::Exists());
    EXPECT_TRUE(General::ActionsInactive) << "only the HUD goes";
    HUD::DestroyIfExists();  // none: nothing
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

// A stored list far longer than the briefcase (10,000 entries took 24 s, decoded again per item):
// read once, cut beyond anything the game stores, logged.
TEST_F(HUDShellTest, AStoredItemsListLongerThanTheBriefcaseIsReadOnceAndCut) {
    std::vector<std::string> items;
    for (int i = 0; i < 100000; ++i) items.push_back("Item" + std::to_string(i));
    Tools::SetPrefStringArray("items", items);

    HUD* hud = MakeHUD();
    // The cut keeps the first thirty entries, Item0 to Item29, so Item30 is the first one missing.
    EXPECT_NE(hud->gridManager->GetGridItem("Item29"), nullptr);
    EXPECT_EQ(hud->gridManager->GetGridItem("Item30"), nullptr);
    EXPECT_EQ(ItemsManager::GetItems().size(), static_cast<size_t>(ItemsManager::kMostHeld));
    const auto warnings = Warnings();
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "[PREFS] [Tools.GetPrefArray] / cut / items / 30"),
              warnings.end());
    ItemsManager::DeleteItem("Item0");
    // Thirty entries less the deleted one make 29. Had the delete worked on the stored list before
    // the cut, 99,999 would be left.
    EXPECT_EQ(Tools::GetPrefStringArray("items").size(), 29u) << "the next change stores the cut list";
}

// ---- keys ----

TEST_F(HUDShellTest, EscapeClosesTheFrontmostThingOnlyAndPausesWhenNothingIsOpen) {
    // The item gives SelectFirstSlot something to select in the fourth stage. The stages run from
    // the front to the back: confirmation, pager, inventory, selected item, then the pause.
    ItemsManager::SaveItem("Bucket");
    HUD* hud = MakeHUD();

    CopyRepoAsset("Prefabs/Common/GenericUIModal");
    OpenPager(true);
    GenericUIModal* confirm = GenericUIModal::Create();
    // The checks look the window up by this name, so it is set before the modal is shown.
    confirm->gameObject()->SetName("ConfirmHelpModal");
    confirm->Show("Buy", "A hint for a coin?", [] {});
    Step();
    Cues();
    world().input().QueueKeyPress(KeyCode::I);  // the same frame: ignored
    Release(KeyCode::Escape);
    EXPECT_EQ(GameObject::FindGlobal("ConfirmHelpModal"), nullptr);
    EXPECT_TRUE(PagerOpen()) << "neither Escape nor I reached the pager";
    EXPECT_FALSE(PausePressed());

    // Only the flag is set and the panel is not slid open. With the pager also up, the next Escape
    // has two candidates and may take just the first.
    hud->showingInventory = true;
    Release(KeyCode::Escape);
    EXPECT_FALSE(PagerOpen()) << "the topmost window goes first";
    EXPECT_TRUE(hud->showingInventory);

    Release(KeyCode::Escape);
    RunSeconds(0.5f);  // the panel slides shut
    EXPECT_FALSE(hud->showingInventory) << "the inventory closed";
    EXPECT_FALSE(PausePressed());

    SelectFirstSlot(hud);
    Step();
    Cues();
    Release(KeyCode::Escape);
    EXPECT_FALSE(PausePressed()) << "a selected item is dropped first";

    // Emptied by hand, so the last press surely finds nothing left to close and has to reach the
    // pause.
    hud->gridManager->selectedItem = nullptr;
    Release(KeyCode::Escape);
    EXPECT_TRUE(PausePressed());
    EXPECT_TRUE(GameController::Exists());
}

TEST_F(HUDShellTest, TheOilStationTutorialSilencesEscapeAndI) {
    Tools::SetPrefGlobalString("CurrentMission", "OilStation");
    WriteScene("OilStationPlatform", R"({"scene": "OilStationPlatform", "objects": []})");
    // The mission alone is not enough: the tutorial runs in this room, so the room is entered
    // before the HUD is made.
    Engine::SceneManager::LoadScene("OilStationPlatform");
    Step();
    MakeHUD();
    OpenPager();
    Cues();
    Release(KeyCode::Escape);
    Release(KeyCode::I);
    EXPECT_TRUE(PagerOpen());
    EXPECT_FALSE(PausePressed());

    // The preference changes while the same HUD lives on, and the next press already works. The
    // stop is therefore read at each key press, not once at the start.
    Tools::SetPrefBool(PrefsKeysOileStation::TutorialStop, true);
    Release(KeyCode::I);
    EXPECT_FALSE(PagerOpen());
}

TEST_F(HUDShellTest, IClosesThePagerOnlyWhenNothingHoldsThePanel) {
    HUD* hud = MakeHUD();
    struct Case {
        const char* why;
        // A plain function pointer suffices since none of the lambdas captures anything. The third
        // ignores its HUD because ShowingLost is a static flag.
        void (*set)(HUD&, bool);
    };
    const Case blocked[] = {
        {"the panel is opening or closing", [](HUD& h, bool on) { h.processing = on; }},
        {"an item is dragged", [](HUD& h, bool on) { h.gridManager->draggingItem = on; }},
        {"the red panel is up", [](HUD&, bool on) { HUD::ShowingLost = on; }},
    };
    // Each row blocks the key alone and is then lifted with the same pager still up, so the second
    // press proves that only this condition held it back.
    for (const Case& c : blocked) {
        OpenPager();
        c.set(*hud, true);
        Release(KeyCode::I);
        EXPECT_TRUE(PagerOpen()) << c.why;
        c.set(*hud, false);
        Release(KeyCode::I);
        EXPECT_FALSE(PagerOpen()) << c.why;
        RunSeconds(0.5f);  // that I also opened the panel: let it open, then shut it again
        hud->HideInventory(false);
        // Waits until the panel is shut, because a panel still moving is itself one of the blocked
        // cases and would spoil the next row.
        RunSeconds(0.5f);
    }

    // The two calls together stand for a panel that is fully open and at rest, with no wait for
    // the slide.
    hud->Showing(true);
    hud->showingInventory = true;
    hud->UpdateMouseText("Bucket");
    Release(KeyCode::I);
    EXPECT_EQ(hud->MouseText(), "") << "an open panel closes, its label cleared";
    RunSeconds(0.5f);
    EXPECT_FALSE(hud->showingInventory);
}

// ---- buttons ----

TEST_F(HUDShellTest, PauseAndStoreWaitWhileTheSceneFadesOrActionsAreOff) {
    MakeHUD();
    // One guard at a time, so each must stop both buttons by itself. Since both buttons play the
    // same sound, the single check below covers the pair.
    for (bool* guard : {&HUD::FadingScene, &General::ActionsInactive}) {
        *guard = true;
        HUD::Instance()->ClickPause();
        HUD::Instance()->ClickStore();
        Step();
        EXPECT_FALSE(PausePressed());
        EXPECT_EQ(GameObject::FindGlobal("ShopModal"), nullptr);
        *guard = false;
    }
    HUD::Instance()->ClickStore();
    Step();
    EXPECT_TRUE(PausePressed()) << "the button's sound";
    EXPECT_NE(GameObject::FindGlobal("ShopModal"), nullptr);
    EXPECT_TRUE(ShopModal::Showing);
    EXPECT_EQ(analytics->lines, Strings{"ShopModal Status=Open"});

    // The check above has already used up the store button's sound, so the next one can come only
    // from this press, made while the shop is still open.
    HUD::Instance()->ClickPause();
    Step();
    EXPECT_TRUE(PausePressed());
    EXPECT_TRUE(GameController::Exists()) << "the controller opens the pause";
}

// ---- maps ----

TEST_F(HUDShellTest, TheMapButtonShowsFromTheStartWhenAMapMissionAlreadyHoldsTheMap) {
    struct Case {
        const char* mission;
        bool withMap;
        bool shown;
    };
    const Case cases[] = {
        {"Mine", false, false}, {"Mine", true, true}, {"Cemetery", true, true},
        {"NationalPark", true, true}, {"Swamp", true, false},
    };
    for (const Case& c : cases) {
        // Preferences outlast a HUD, so once a row has saved the map the later rows hold it too.
        // The row without the map therefore has to stand first.
        Tools::SetPrefGlobalString("CurrentMission", c.mission);
        if (c.withMap) ItemsManager::SaveItem("Map");
        HUD* hud = MakeHUD();
        EXPECT_EQ(hud->mapIcon->activeSelf(), c.shown) << c.mission << " " << c.withMap;
        HUD::Destroy();
        Step();
    }
}

TEST_F(HUDShellTest, MTogglesTheMissionsMapAfterClearingTheSelectionAndTheShout) {
    Tools::SetPrefGlobalString("CurrentMission", "Mine");
    ItemsManager::SaveItem("Bucket");
    HUD* hud = MakeHUD();

    // Without the map: the selection and the shout go, nothing opens.
    SelectFirstSlot(hud);
    hud->dialogController->Shout("hello");
    hud->UpdateMouseText("Bucket");
    Release(KeyCode::M);
    EXPECT_FALSE(hud->gridManager->selectedItem);
    EXPECT_FALSE(hud->dialogController->ShowingDialog) << "the shout was advanced";
    EXPECT_EQ(hud->MouseText(), "");
    EXPECT_EQ(GameObject::FindGlobal("MapModal"), nullptr);

    // Saved after the HUD has started and without telling it: M looks at the items when pressed.
    ItemsManager::SaveItem("Map");
    Cues();
    Release(KeyCode::M);
    GameObject* map = GameObject::FindGlobal("MapModal");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(MineMapManager::Showing) << "the Mine's own map window was shown";
    const Strings cues = Cues();
    EXPECT_NE(std::find(cues.begin(), cues.end(), "Paper2"), cues.end());

    RunSeconds(0.5f);  // opening the map closed the panel, which holds M while it slides
    Release(KeyCode::M);
    Step();
    EXPECT_EQ(GameObject::FindGlobal("MapModal"), nullptr) << "the second press closes it";
    EXPECT_FALSE(MineMapManager::Showing);

    // Bare objects with these names are enough to hold M back. Each is destroyed before the next,
    // so it blocks alone.
    for (const char* window : {"PauseModal", "IngameMissionModal"}) {
        Open(window);
        Release(KeyCode::M);
        EXPECT_EQ(GameObject::FindGlobal("MapModal"), nullptr) << window;
        Engine::Destroy(GameObject::FindGlobal(window));
        Step();
    }
    hud->processing = true;
    Release(KeyCode::M);
    EXPECT_EQ(GameObject::FindGlobal("MapModal"), nullptr) << "the panel is moving";
    // Cleared before the option menu is tried, otherwise the moving panel would still explain why
    // no map opens.
    hud->processing = false;
    hud->dialogController->ShowingOptions = true;
    hud->ClickMap();
    EXPECT_EQ(GameObject::FindGlobal("MapModal"), nullptr) << "an option menu is open";
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

TEST_F(HUDShellTest, AMissingMapTemplateIsACountedMissAndMOutsideTheMapMissionsDoesNothing) {
    Tools::SetPrefGlobalString("CurrentMission", "NationalPark");
    ItemsManager::SaveItem("Map");
    HUD* hud = MakeHUD();
    hud->ClickMap();
    Step();
    EXPECT_EQ(GameObject::FindGlobal("MapModal"), nullptr);
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
    bool missed = false;
    // The miss must name the path that was asked for, so that an unrelated warning does not
    // satisfy the check.
    for (const std::string& w : Warnings()) missed = missed || w.find("Prefabs/NationalPark/MapModal") != std::string::npos;
    EXPECT_TRUE(missed);

    HUD::Destroy();
    Step();
    Tools::SetPrefGlobalString("CurrentMission", "Swamp");
    hud = MakeHUD();
    Release(KeyCode::M);
    hud->ClickMap();
    EXPECT_EQ(Calls(), Strings{});
}

TEST_F(HUDShellTest, TheMapIconFadesInAndOutAndIsHiddenOnceFadedOut) {
    HUD* hud = MakeHUD();
    Engine::Image* image = hud->mapIcon->GetComponent<Engine::Image>();
    RunSeconds(0.6f);
    hud->ActivateMapIcon();
    EXPECT_TRUE(hud->mapIcon->activeSelf());
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    hud->DeactivateMapIcon();
    // The fade out ends between the two checks: at 0.3 s the icon is still active, at 0.6 s it is
    // inactive with its alpha at zero. Hiding it at the start would cut the fade off.
    RunSeconds(0.3f);
    EXPECT_TRUE(hud->mapIcon->activeSelf()) << "visible while it fades";
    RunSeconds(0.3f);
    EXPECT_FALSE(hud->mapIcon->activeSelf());
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
}

// ---- resume ----

TEST_F(HUDShellTest, AResumeAfterAnAdvertisementOnlyClearsItsFlagAndTheNextOnePauses) {
    MakeHUD();
    // Set by hand in place of a real advertisement. The first resume uses the flag up, so the
    // second, with nothing else changed, opens the pause.
    AdsManager::Instance()->ShowingAd = true;
    world().SendApplicationPause(true);
    world().SendApplicationPause(false);
    EXPECT_FALSE(AdsManager::Instance()->ShowingAd);
    EXPECT_FALSE(GameController::Exists()) << "no pause";

    world().SendApplicationPause(true);
    EXPECT_FALSE(GameController::Exists()) << "going to the background does nothing";
    world().SendApplicationPause(false);
    EXPECT_TRUE(GameController::Exists()) << "the controller opens the pause";
}

TEST_F(HUDShellTest, AResumeDuringAWindowOrATransitionOpensNothing) {
    MakeHUD();
    for (const char* window : {"PauseModal", "ConfigurationModal", "ControlsUIModal"}) {
        Open(window);
        world().SendApplicationPause(false);
        EXPECT_FALSE(GameController::Exists()) << window;
        // Removed before the next name is tried, so each window has to stop the pause by itself.
        Engine::Destroy(GameObject::FindGlobal(window));
        Step();
    }
    // Goes through the HUD's curtain, unlike SceneManager::LoadScene. One Step later the change is
    // still under way.
    Tools::LoadScene("Next");
    Step();
    world().SendApplicationPause(false);
    EXPECT_FALSE(GameController::Exists()) << "during a transition";
}

}  // namespace
