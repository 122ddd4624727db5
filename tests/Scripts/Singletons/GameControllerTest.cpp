/*
 * Plays scripted touches, key presses and frame steps against a simulated game world to check how
 * the game controller handles tap marks, spotlights, pausing, Escape, shouts and hints. The
 * fixture writes templates and two rooms, enters the first, and then asks for the controller,
 * whose creation also brings the HUD. Input is queued and takes effect once a step runs its frame,
 * so queued input must be followed by a step before its result is read. Part of the state is
 * static, such as the click latch and the spotlight flag, so it is set back before a test or loop
 * case starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Engine/AudioSource.h"
#include "Engine/Canvas.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Input.h"
#include "Engine/InputState.h"
#include "Engine/PointerInput.h"
#include "Engine/Resources.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/PauseModal.h"
#include "Scripts/Utils/Tools.h"
#include "Scripts/UI/GenericModal.h"
#include "Scripts/UI/WindowStack.h"
#include "tests/Scripts/UI/MenusFixture.h"

namespace {

using Engine::GameObject;
using Engine::PointerAction;
using Engine::PointerButton;
using Engine::Vector2;

// A mission under way: the game's HUD, controller, tap mark and pause templates, a room with one
// spotlight marker, and the run-wide flags the controller reads at their start values.
class GameControllerTest : public MenusTest::MenusFixture {
protected:
    // Templates and scene files are written first, since loading the room and creating the
    // controller need them. The closing step runs a first frame for the controller and the HUD, so
    // a test body starts with both under way.
    void SetUp() override {
        MenusFixture::SetUp();
        for (const char* path : {"Prefabs/HUD", "Prefabs/GridItem", "Prefabs/GameController", "Prefabs/Common/TapMark",
                                 "Prefabs/Common/PauseModal", "Spine/PhoneIcon"})
            CopyRepoAsset(path);
        WriteTemplate("Audio/clips", R"({"clips": {"Mfx/Thriller1": 90.0, "Mfx/MainMenu": 60.0}})");
        const char* room = R"({"scene": "%s", "objects": [
            {"name": "Spotlights", "children": [{"name": "DoorSpot", "tag": "Spotlight",
              "components": [{"type": "SpriteRenderer"}]}]}]})";
        // Both rooms get the same objects under different names. The second one counts as the
        // tutorial, so a marker that stays dark there was refused by the room and is not simply
        // missing from it.
        for (const char* scene : {"Room", "OilStationPlatform"}) {
            std::string text = room;
            text.replace(text.find("%s"), 2, scene);
            WriteScene(scene, text);
        }
        // These statics outlive a test: a latch left up by an earlier one would suppress tap marks
        // or spotlights here.
        Interactable::multitouch = Interactable::click = false;
        Tools::showingSpotlights = false;
        Tools::seqHotspots = {};
        HUD::ShowingLost = false;
        EnterRoom("Room");
        controller = GameController::Instance();
        ASSERT_NE(controller, nullptr);
        hud = HUD::Instance();
        Step();
    }
    void TearDown() override {
        // Pausing switches multi-touch off for the whole engine, and a test may end in the middle
        // of a pause, so it is switched on again here.
        Engine::Input::SetMultiTouchEnabled(true);
        MenusFixture::TearDown();
    }

    // As a room starts: its markers hidden.
    void EnterRoom(const char* scene) {
        world().LoadScene(scene);
        Step();
        Tools::InitSpotlights();
    }

    // This only queues the event. With framesLater 0 it lands in the next frame, with 1 in the one
    // after.
    void Finger(PointerAction::Kind kind, int finger, Vector2 at, int framesLater = 0) {
        world().input().QueuePointer({kind, finger, PointerButton::Touch, at}, framesLater);
    }
    // One finger down in the next frame and up in the one after, then those two frames.
    void TapWithOneFinger(Vector2 at) {
        Finger(PointerAction::Kind::Down, 0, at);
        Finger(PointerAction::Kind::Up, 0, at, 1);
        Step(2);
    }
    void Release(Engine::KeyCode key) {
        world().input().QueueKeyPress(key);
        Step(2);
    }

    // The -1 for a missing marker is a value no real alpha takes, so a printed result tells it
    // from a hidden marker at 0.
    float MarkerAlpha() {
        GameObject* marker = GameObject::FindGlobal("DoorSpot");
        return marker ? marker->GetComponent<Engine::SpriteRenderer>()->materialColor.a : -1.0f;
    }
    static GameObject* TapMark() { return GameObject::FindGlobal("TapMark"); }

    Engine::AudioSource* PlayMusic() {
        SoundsManager* sounds = SoundsManager::Instance();
        sounds->PlayMusic(MusicFx::Thriller1, true);
        return sounds->FindAudioSource("Thriller1");
    }
    // Exactly one match is asked for, so a line logged twice fails just like one never logged.
    bool Logged(const std::string& line) const {
        return std::count(analytics->lines.begin(), analytics->lines.end(), line) == 1;
    }

    GameController* controller = nullptr;
    HUD* hud = nullptr;
};

TEST_F(GameControllerTest, OneControllerSurvivesRoomsAndASecondCopyRemovesItself) {
    EXPECT_EQ(controller->gameObject()->name(), "GameController");
    EXPECT_TRUE(HUD::Exists()) << "the controller's creation makes the HUD";
    ASSERT_NE(LocalizationManager::instance(), nullptr) << "and the text manager";

    // The Ref turns false once its object is destroyed, so it can still be asked after the step,
    // when a raw pointer would dangle.
    Engine::Ref<GameObject> copy(Engine::Instantiate(Engine::Resources::Load("Prefabs/GameController")));
    ASSERT_TRUE(copy);
    Step();
    EXPECT_FALSE(copy) << "a second copy goes at creation";
    EXPECT_EQ(GameController::Instance(), controller);

    EnterRoom("OilStationPlatform");
    EXPECT_EQ(GameController::Instance(), controller) << "it survives the change of room";
    EXPECT_EQ(GameObject::FindGlobal("GameController"), controller->gameObject());

    GameController::Destroy();
    Step();
    EXPECT_FALSE(GameController::Exists());
    GameController* fresh = GameController::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, controller);
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(GameControllerTest, AFingerLiftedDrawsATapMarkThereForHalfASecond) {
    TapWithOneFinger({300, 400});
    GameObject* mark = TapMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->GetComponent<Engine::Canvas>()->sortingOrder, 10);
    GameObject* dot = mark->Find("Mark");
    ASSERT_NE(dot, nullptr);
    EXPECT_FLOAT_EQ(dot->transform().position().x, 300.0f);
    EXPECT_FLOAT_EQ(dot->transform().position().y, 400.0f);
    Engine::Image* image = dot->GetComponent<Engine::Image>();
    // Kept for comparison, as the same image is read again during the fade. After 0.3 s the mark
    // is still up but paler; 0.25 s more makes 0.55 s, just past its half second.
    float start = image->color.a;
    RunSeconds(0.3f);
    ASSERT_NE(TapMark(), nullptr);
    EXPECT_LT(image->color.a, start) << "it fades out meanwhile";
    RunSeconds(0.25f);
    EXPECT_EQ(TapMark(), nullptr) << "gone 0.5 s after it came";
    EXPECT_FALSE(Interactable::click) << "every frame lowers the click latch";
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(GameControllerTest, NoTapMarkOverTheInventoryAModalOrTheSettings) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"inventory open", [this] { hud->showingInventory = true; }},
        {"a window open", [] { WindowStack::Open(GameObject::Create("Window")->AddComponent<Engine::Behaviour>(), {}); }},
        {"the settings window", [] { GameObject::Create("ConfigurationModal"); }},
        {"a two-finger press on an object latched", [] { Interactable::multitouch = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        TapWithOneFinger({300, 400});
        EXPECT_EQ(TapMark(), nullptr);
        // Undoes whatever the case raised, so that the next tap is refused for its own reason and
        // not for one left over. The step lets a destroyed settings window really go.
        hud->showingInventory = Interactable::multitouch = false;
        WindowStack::Clear();
        if (GameObject* settings = GameObject::FindGlobal("ConfigurationModal")) Engine::Destroy(settings);
        Step();
    }
}

TEST_F(GameControllerTest, TwoFingersOrTheSKeyRevealTheSpotlightsUnlessTheyMayNot) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> act;
        bool revealed;
    };
    // Both fingers must be down together, so a frame runs before the lifts are queued. The lifts
    // then wait for the frames the caller runs.
    auto twoFingers = [this] {
        Finger(PointerAction::Kind::Down, 0, {300, 400});
        Finger(PointerAction::Kind::Down, 1, {600, 400});
        Step();
        Finger(PointerAction::Kind::Up, 0, {300, 400});
        Finger(PointerAction::Kind::Up, 1, {600, 400});
    };
    auto keyS = [this] { world().input().QueueKeyPress(Engine::KeyCode::S); };
    const std::vector<Case> cases = {
        {"two fingers", [] {}, twoFingers, true},
        {"the S key", [] {}, keyS, true},
        {"already showing", [] { Tools::showingSpotlights = true; }, twoFingers, false},
        {"inventory open", [this] { hud->showingInventory = true; }, twoFingers, false},
        {"the tutorial runs", [this] { EnterRoom("OilStationPlatform"); }, twoFingers, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Entering the room hides the marker again, and the flags are lowered before arrange
        // raises its own. The tutorial case replaces this room with another, so arrange has to
        // come after this call.
        EnterRoom("Room");
        Tools::showingSpotlights = false;
        hud->showingInventory = false;
        c.arrange();
        c.act();
        RunSeconds(0.5f);
        // Half a second leaves time for the fade-in, and 0.5 separates a marker that appeared from
        // one that stayed hidden. The already-showing case raises the flag alone, so a marker
        // still dark at the end proves that no new reveal began.
        EXPECT_EQ(MarkerAlpha() > 0.5f, c.revealed) << "marker alpha " << MarkerAlpha();
    }
}

TEST_F(GameControllerTest, AfterATwoFingerPressTheNextSingleTouchHidesTheSpotlightsAndDrawsNoMark) {
    // Builds by hand what a two-finger press leaves behind: the latch up and the spotlights on.
    Interactable::multitouch = true;
    Tools::ShowSpotlights();
    RunSeconds(0.5f);
    ASSERT_GT(MarkerAlpha(), 0.5f);
    // Down and up go in separate steps, to show that the touch itself hides the spotlights without
    // waiting for the lift.
    Finger(PointerAction::Kind::Down, 0, {300, 400});
    Step();
    EXPECT_FALSE(Tools::showingSpotlights) << "hidden as the finger comes down";
    Finger(PointerAction::Kind::Up, 0, {300, 400});
    Step(2);
    EXPECT_FLOAT_EQ(MarkerAlpha(), 0.0f);
    EXPECT_EQ(TapMark(), nullptr);
}

TEST_F(GameControllerTest, ThePauseButtonTwiceStopsAndRestartsTimeAndSound) {
    Engine::AudioSource* music = PlayMusic();
    ASSERT_NE(music, nullptr);
    Engine::Ref<GameObject> itemView(GameObject::Create("ItemsModal"));

    controller->ShowPauseModal();
    Step();
    GameObject* window = GameObject::FindGlobal("PauseModal");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->GetComponent<PauseModal>()->showing);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(General::ShowingModal);
    EXPECT_FALSE(Engine::Input::multiTouchEnabled());
    EXPECT_FALSE(itemView) << "the item view closes under the pause";
    // Calls are recorded as text. Searching backwards from position 0 can match only at the start,
    // so whatever follows the call's name is ignored.
    EXPECT_TRUE(std::any_of(ads->calls.begin(), ads->calls.end(),
                            [](const std::string& call) { return call.rfind("ShowBanner", 0) == 0; }));

    // The method toggles: with the window up it closes it. The window object lasts until the step,
    // so the extra Close still has something to act on, and the single log line checked below
    // shows that the close was carried out once.
    controller->ShowPauseModal();
    window->GetComponent<PauseModal>()->Close();  // the close button in the same frame: no second close
    Step();
    EXPECT_EQ(GameObject::FindGlobal("PauseModal"), nullptr);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(General::ShowingModal);
    EXPECT_TRUE(Engine::Input::multiTouchEnabled());
    EXPECT_TRUE(Logged("PauseModal Closed=Default"));
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(GameControllerTest, TheCloseButtonEndsThePauseButNotTheSoundsUnderTheSettingsWindows) {
    // `over` names a settings window placed above the pause, and `*over` tells whether there is
    // one. Time runs again after the close either way, but the music returns only without such a
    // window.
    for (const char* over : {"", "ControlsUIModal", "ConfigurationModal"}) {
        SCOPED_TRACE(over);
        Engine::AudioSource* music = PlayMusic();
        controller->ShowPauseModal();
        Step();
        if (*over) GameObject::Create(over);
        GameObject* close = GameObject::FindGlobal("PauseModal/Panel/Content/Resume");
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(Engine::PointerInput::Tap(*close));
        Step(3);
        EXPECT_EQ(GameObject::FindGlobal("PauseModal"), nullptr);
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(music->isPlaying(), !*over);
        if (GameObject* settings = *over ? GameObject::FindGlobal(over) : nullptr) Engine::Destroy(settings);
        // Under a settings window the sounds are still stopped, so they are resumed by hand before
        // the next round.
        SoundsManager::Instance()->ResumeAllAudios();
        Step();
    }
}

TEST_F(GameControllerTest, DestroyingTheControllerMidPauseLetsTimeRunAgain) {
    controller->ShowPauseModal();
    Step();
    ASSERT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
    // The time scale belongs to the engine, so a controller that went away without setting it back
    // would leave the game frozen.
    GameController::Destroy();
    Step();
    EXPECT_FALSE(GameController::Exists());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    // The window outlived its controller: closing it is safe and ends nothing more.
    GameObject* window = GameObject::FindGlobal("PauseModal");
    ASSERT_NE(window, nullptr);
    window->GetComponent<PauseModal>()->Close();
    Step();
    EXPECT_EQ(GameObject::FindGlobal("PauseModal"), nullptr);
    // Asked a second time because Instance makes a controller when there is none: a close that
    // went through it would bring one back.
    EXPECT_FALSE(GameController::Exists());
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(GameControllerTest, WithoutItsWindowThePauseDoesNotFreezeTheGame) {
    // SetUp copied this template, and it is removed before the pause first needs it, so the window
    // cannot be made. Time and the modal flag must then stay as they are, or the game would stand
    // still with no window to end the pause.
    std::filesystem::remove(assetsRoot() + "/Prefabs/Common/PauseModal.json");
    controller->ShowPauseModal();
    Step();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(General::ShowingModal);
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "Prefabs/Common/PauseModal"));
}

TEST_F(GameControllerTest, EscapeClosesTheInMissionWindowWhenThereIsOne) {
    CopyRepoAsset("Prefabs/AmusementPark/Flyer");
    CopyRepoAsset("Sprites/Modals");
    auto file = Engine::Resources::Load("Prefabs/AmusementPark/Flyer");
    Engine::Ref<GameObject> modal(Engine::Instantiate(file));
    modal->GetComponent<GenericModal>()->Show("Flyer");
    // An unrelated object that has to outlast both key presses, as proof that Escape picks out the
    // window.
    Engine::Ref<GameObject> other(GameObject::Create("Bystander"));
    Step();
    Release(Engine::KeyCode::Escape);
    EXPECT_FALSE(modal);
    EXPECT_TRUE(other);
    Release(Engine::KeyCode::Escape);  // nothing left to close
    EXPECT_TRUE(other);
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(GameControllerTest, DefaultHitClosesTheShoutOnScreenAndANewHintIsAnnouncedOnce) {
    DialogController* dialog = hud->dialogController.Get();
    ASSERT_NE(dialog, nullptr);
    controller->Shout("does.not.work");
    EXPECT_TRUE(dialog->Shouting);
    controller->DefaultHit();
    EXPECT_FALSE(dialog->ShowingDialog);
    EXPECT_FALSE(dialog->Shouting);

    // newHint is a request that the next frame consumes, starting the icon's animation. Right
    // after the step exit-1 is playing; 2.1 s later static has taken over the track, so the
    // current entry is fetched again.
    controller->newHint = true;
    Step();
    EXPECT_FALSE(controller->newHint);
    auto current = hud->phoneIconSkeleton->GetCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->animationName(), "exit-1");
    RunSeconds(2.1f);
    current = hud->phoneIconSkeleton->GetCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->animationName(), "static");
    EXPECT_FLOAT_EQ(current->mixDuration, 1.0f) << "the icon eases into its rest over a second";

    // With animatingHint up and the track emptied by hand, an animation started by mistake would
    // show up as a current entry. The request is consumed all the same, so it does not fire later.
    hud->animatingHint = true;
    hud->phoneIconSkeleton->ClearTracks();
    controller->newHint = true;
    Step();
    EXPECT_FALSE(controller->newHint);
    EXPECT_EQ(hud->phoneIconSkeleton->GetCurrent(0), nullptr) << "a running hint animation is left alone";
    EXPECT_EQ(ErrorText(), "");
}

}  // namespace
