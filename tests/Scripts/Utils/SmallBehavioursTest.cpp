/*
 * Exercises small components one at a time: the canvas fader, the click that closes the inventory,
 * exit arrows, keypad keys, random animation starts, capitals and looks set at start. Most tests
 * write a tiny scene as JSON, load it, find the component by its object's name and call its
 * pointer handlers directly. Results are read from the cursor, the HUD, the queued sound cues, or
 * KeyProbe, which a keypad's callback reaches by name. HUD flags and KeyProbe's digits are static
 * and shared, so tests that change them also put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/AudioSystem.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Cursor.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/MeshRenderer.h"
#include "Engine/SceneManager.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/Text.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/ArrowUpdate.h"
#include "Scripts/Utils/CanvasGroupFader.h"
#include "Scripts/Utils/CloseInventory.h"
#include "Scripts/Utils/MouseEvents.h"
#include "Scripts/Utils/PadButtonClickEffect.h"
#include "Scripts/Utils/Pixmap.h"
#include "Scripts/Utils/SkeletonRandomInit.h"
#include "Scripts/Utils/ToUpperCase.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using Engine::GameObject;

class KeyProbe : public Engine::Behaviour {
public:
    // Takes one int, which the scene supplies: a callback with "arg": 4 arrives here as Digit(4).
    static void Describe(Engine::TypeInfo& t) { t.Operation("Digit", &KeyProbe::Digit); }
    // Keeps the order and the number of presses, so a doubled or lost callback shows up. Static,
    // hence cleared in SetUp and again between passes of the vault test.
    static inline std::vector<int> digits;
    void Digit(int d) { digits.push_back(d); }
};
ENGINE_REGISTER_COMPONENT(KeyProbe);

class SmallBehavioursTest : public ZephTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        KeyProbe::digits.clear();
        // The two clips a key can play. The keypad tests compare cues by these names without the
        // Sfx folder.
        WriteTemplate("Audio/clips", R"({"clips": {"Sfx/KeyDown": 0.1, "Sfx/KeyUp": 0.1}})");
        CopyRepoAsset("Prefabs/MenuController");
        CopyRepoAsset("Prefabs/HUD");
        CopyRepoAsset("Prefabs/GridItem");
    }
    // The second argument must be a JSON array of objects. It is pasted in as it stands, so quotes
    // and brackets have to balance.
    void LoadScene(const std::string& name, const std::string& objects) {
        WriteScene(name, R"({"scene": ")" + name + R"(", "objects": )" + objects + "}");
        Engine::SceneManager::LoadScene(name);
        Step(2);  // loaded, then started
    }
    // Takes the cues out of the audio system, so a bare call drops those left from loading a scene
    // and the next call gives only what came after.
    std::vector<std::string> Cues() {
        std::vector<std::string> out;
        for (auto& cue : world().Service<Engine::AudioSystem>().TakeCues()) out.push_back(cue.clip);
        return out;
    }
    // Only the button is filled in; the handlers tested here are called with no position.
    static Engine::PointerEventData Press(Engine::PointerButton button = Engine::PointerButton::Primary) {
        Engine::PointerEventData data;
        data.button = button;
        return data;
    }
};

// Ties a fader to the group it drives and to a count of its callbacks.
struct Fader {
    CanvasGroupFader* fader;
    Engine::CanvasGroup* group;
    int calls = 0;
    // The callback holds a pointer to this Fader, so the object must stay where it is and live
    // until the fade ends or is stopped. The tests keep it in a local variable that is neither
    // copied nor moved.
    std::function<void()> Count() {
        return [this] { ++calls; };
    }
};

// Builds the panel in code, so the canvasGroup reference that a scene would fill in is set by
// hand.
Fader MakeFader(float alpha) {
    GameObject* o = GameObject::Create("Panel");
    auto* group = o->AddComponent<Engine::CanvasGroup>();
    group->alpha = alpha;
    auto* fader = o->AddComponent<CanvasGroupFader>();
    fader->canvasGroup = group;
    return {fader, group};
}

TEST_F(SmallBehavioursTest, AFadeStepsOnGameTimeAndCallsBackOnceAtItsEnd) {
    Step();  // a frame time to step by
    Fader f = MakeFader(0.0f);
    f.fader->FadeIn(f.Count());
    EXPECT_GT(f.group->alpha, 0.0f) << "the first step is taken at once";
    Engine::Time::SetTimeScale(0.0f);
    const float held = f.group->alpha;
    Step(10);
    EXPECT_EQ(f.group->alpha, held) << "stands still while the game is paused";
    Engine::Time::SetTimeScale(1.0f);
    // Fading in at the default speed ends between 0.2 and 0.3 s of game time. The ten paused steps
    // add nothing to that.
    RunSeconds(0.2f);
    EXPECT_LT(f.group->alpha, 1.0f);
    EXPECT_EQ(f.calls, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(f.group->alpha, 1.0f);
    EXPECT_EQ(f.calls, 1);
    // More frames after the end, to show that the callback is not repeated.
    Step(5);
    EXPECT_EQ(f.calls, 1);
}

// No step is run between the call and the checks, so both the alpha and the callback must be
// settled inside FadeIn or FadeOut itself. A caller has to expect its callback before the call
// returns.
TEST_F(SmallBehavioursTest, FadesThatHaveNothingToDoCallBackAtOnce) {
    struct Case {
        const char* name;
        float start;
        bool in;
        // 0 jumps straight to the end value: 0.7 becomes 0. A negative value leaves alpha alone,
        // so 0.6 stays 0.6, yet the callback still runs.
        float speed;
        float end;
    };
    const Case cases[] = {
        {"in, already at 1", 1.0f, true, CanvasGroupFader::FADE_SPEED, 1.0f},
        {"in over no time", 0.2f, true, 0.0f, 1.0f},
        {"out over no time", 0.7f, false, 0.0f, 0.0f},
        {"out at a negative speed", 0.6f, false, -1.0f, 0.6f},
        {"out, already at 0", 0.0f, false, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fader f = MakeFader(c.start);
        if (c.in) f.fader->FadeIn(f.Count(), c.speed);
        else f.fader->FadeOut(f.Count(), c.speed);
        EXPECT_EQ(f.group->alpha, c.end);
        EXPECT_EQ(f.calls, 1);
    }
}

TEST_F(SmallBehavioursTest, AFadeEndsSilentlyWhenItsObjectIsSwitchedOff) {
    Fader f = MakeFader(1.0f);
    f.fader->FadeOut(f.Count(), 1.0f);
    Step(3);
    // Switching the object off stops the fade where it stands. Code that waits for the callback
    // would wait for good, so nothing vital may depend on it if the panel can be hidden midway.
    f.fader->gameObject()->SetActive(false);
    RunSeconds(2.0f);
    EXPECT_GT(f.group->alpha, 0.0f);
    EXPECT_EQ(f.calls, 0);
}

TEST_F(SmallBehavioursTest, AClickOutsideTheInventoryClosesItWithThePrimaryButtonOutsideTheTutorial) {
    LoadScene("SwampCabin", R"([{"name": "Catcher", "components": [{"type": "CloseInventory"}]}])");
    auto* catcher = GameObject::FindGlobal("Catcher")->GetComponent<CloseInventory>();
    HUD* hud = HUD::Instance();
    hud->showingInventory = true;
    // Text at the pointer, as for an item in hand, so that the test can see it emptied on closing.
    hud->UpdateMouseText("Mop");
    for (auto button : {Engine::PointerButton::Secondary, Engine::PointerButton::Middle}) {
        auto data = Press(button);
        catcher->OnPointerClick(data);
        EXPECT_TRUE(hud->showingInventory);
    }
    auto data = Press();
    catcher->OnPointerClick(data);
    RunSeconds(0.4f);  // the panel slides shut
    EXPECT_FALSE(hud->showingInventory);
    EXPECT_EQ(hud->MouseText(), "");

    // The old catcher is gone with its scene, so it is looked up again below. The HUD outlives the
    // change, and the pointer taken earlier is still used.
    LoadScene("OilStationPlatform", R"([{"name": "Catcher", "components": [{"type": "CloseInventory"}]}])");
    hud->showingInventory = true;
    GameObject::FindGlobal("Catcher")->GetComponent<CloseInventory>()->OnPointerClick(data);
    EXPECT_TRUE(hud->showingInventory) << "the tutorial keeps it open";
    // Once this flag is stored, the same click in the same room closes the inventory.
    Tools::SetPrefBool("TutorialStop", true);
    GameObject::FindGlobal("Catcher")->GetComponent<CloseInventory>()->OnPointerClick(data);
    RunSeconds(0.4f);
    EXPECT_FALSE(hud->showingInventory);
}

TEST_F(SmallBehavioursTest, AnExitShowsItsArrowWhileThePointerIsOverItUnlessTheRoomIsFadingOut) {
    LoadScene("SwampCabin", R"([{"name": "Exit", "components": [{"type": "MouseEvents", "direction": "Right"}]}])");
    auto* exit = GameObject::FindGlobal("Exit")->GetComponent<MouseEvents>();
    auto data = Press();
    exit->OnPointerEnter(data);
    EXPECT_EQ(Engine::Cursor::state().texture, "Cursors/CursorRight");
    exit->OnPointerExit(data);
    EXPECT_EQ(Engine::Cursor::state().texture, "Cursors/CursorDefault");

    // Set by hand in place of a real scene change. Entering the exit must then leave the default
    // cursor alone.
    HUD::FadingOut = true;
    exit->OnPointerEnter(data);
    EXPECT_EQ(Engine::Cursor::state().texture, "Cursors/CursorDefault");
    // The flag is static and would reach later tests. The check above is an EXPECT, so this line
    // runs even when that fails.
    HUD::FadingOut = false;
}

// Key4 finds its pressed look by name under PadPressed: value 4 leads to KeyPad4, which starts
// hidden. The digit sent to KeyProbe is the callback's own argument and is not taken from value.
constexpr const char* kKeypad = R"([
  {"name": "Room", "components": [{"type": "KeyProbe"}]},
  {"name": "PadPressed", "children": [{"name": "KeyPad4", "active": false}]},
  {"name": "Key4", "components": [{"type": "PadButtonClickEffect", "value": 4,
      "callback": {"call": "Room:KeyProbe.Digit", "arg": 4}}]}])";

TEST_F(SmallBehavioursTest, TheBankVaultKeypadStaysDarkAndSilentUntilThePapersAreDoneButStillTakesPresses) {
    Tools::SetPrefGlobalString("CurrentMission", "Bank");
    for (bool papersDone : {false, true}) {
        SCOPED_TRACE(papersDone ? "papers done" : "papers not done");
        // Stored before the scene loads, so the key finds it in place from its first frame.
        Tools::SetPrefBool("PaperPuzzleDone", papersDone);
        LoadScene("BankVaultPad", kKeypad);
        // Drops any cues from loading, so that the comparison below sees only those of the press.
        Cues();
        KeyProbe::digits.clear();
        auto* key = GameObject::FindGlobal("Key4")->GetComponent<PadButtonClickEffect>();
        GameObject* look = GameObject::FindGlobal("PadPressed")->Find("KeyPad4");
        auto data = Press();
        key->OnPointerDown(data);
        EXPECT_EQ(look->activeSelf(), papersDone);
        key->OnPointerUp(data);
        EXPECT_FALSE(look->activeSelf());
        // The same in both passes: without the papers the key loses its light and sounds, but its
        // callback still runs on a press.
        EXPECT_EQ(KeyProbe::digits, std::vector<int>{4});
        const std::vector<std::string> sounds = papersDone ? std::vector<std::string>{"KeyDown", "KeyUp"} : std::vector<std::string>{};
        EXPECT_EQ(Cues(), sounds);
    }
}

TEST_F(SmallBehavioursTest, ASilentKeyLightsUpAndAKeypadWithoutPressedLooksIsFine) {
    // The same layout under another scene name. The papers flag is not set here, yet the key
    // lights up, so the dark state belongs to the vault.
    LoadScene("Keypad", kKeypad);
    auto* key = GameObject::FindGlobal("Key4")->GetComponent<PadButtonClickEffect>();
    key->sound = false;
    auto data = Press();
    key->OnPointerDown(data);
    EXPECT_TRUE(GameObject::FindGlobal("PadPressed")->Find("KeyPad4")->activeSelf());
    key->OnPointerUp(data);
    EXPECT_TRUE(Cues().empty());

    // With the parent switched off, the key has no look to light. Pressing it must still call back
    // and log no error.
    GameObject::FindGlobal("PadPressed")->SetActive(false);
    // -1 stands for the key whose look is named KeyPadAst instead of by a number.
    key->value = -1;
    EXPECT_EQ(key->PressedLookName(), "KeyPadAst");
    key->OnPointerDown(data);
    key->OnPointerUp(data);
    // The second entry is 4 as well, although value is now -1, because the argument comes from the
    // scene's callback.
    EXPECT_EQ(KeyProbe::digits, (std::vector<int>{4, 4}));
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

TEST_F(SmallBehavioursTest, CopiesOfACharacterStartAtIndependentPointsOfTheirCycle) {
    WriteTemplate("Skeletons/Walker", R"({"skeleton": "Walker", "animations": {"walk": {"duration": 2.0}, "idle": {"duration": 1.0}}})");
    // All three are set to idle by the scene, so walk on A and B can only come from
    // SkeletonRandomInit. C asks for run, which the skeleton lacks.
    LoadScene("Street", R"([
      {"name": "A", "components": [{"type": "SkeletonAnimation", "skeletonData": "Skeletons/Walker", "animationName": "idle"},
                                   {"type": "SkeletonRandomInit", "animationName": "walk"}]},
      {"name": "B", "components": [{"type": "SkeletonAnimation", "skeletonData": "Skeletons/Walker", "animationName": "idle"},
                                   {"type": "SkeletonRandomInit", "animationName": "walk"}]},
      {"name": "C", "components": [{"type": "SkeletonAnimation", "skeletonData": "Skeletons/Walker", "animationName": "idle"},
                                   {"type": "SkeletonRandomInit", "animationName": "run"}]}])");
    auto entryOf = [](const char* name) { return GameObject::FindGlobal(name)->GetComponent<Engine::SkeletonAnimation>()->GetCurrent(0); };
    auto a = entryOf("A"), b = entryOf("B");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->animationName(), "walk");
    EXPECT_TRUE(a->loop);
    EXPECT_NE(a->trackTime(), b->trackTime());
    for (auto& e : {a, b}) {
        EXPECT_GE(e->trackTime(), 0.0f);
        // The start lies within the 2 s walk, and LoadScene has run two frames of 1/30 s. A start
        // near the end may therefore read up to 2 + 2/30, about 2.067.
        EXPECT_LE(e->trackTime(), 2.0f + 1.0f / 15);
    }
    EXPECT_EQ(entryOf("C")->animationName(), "idle") << "an unknown animation leaves the scene's";
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "no animation \"run\""));
}

TEST_F(SmallBehavioursTest, CapitalsFollowTheLanguagesRulesForEveryLetter) {
    struct Case {
        const char* language;
        const char* text;
        const char* upper;
    };
    const std::vector<Case> cases = {
        {"ru", "выход рядом, ёж", "ВЫХОД РЯДОМ, ЁЖ"},
        {"pl", "zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {"tr", "istanbul ılık iğne", "İSTANBUL ILIK İĞNE"},
        {"en", "istanbul ılık", "ISTANBUL ILIK"},
        {"vi", "tiếng việt đẹp", "TIẾNG VIỆT ĐẸP"},
        {"de", "straße", "STRASSE"},
        {"kr", "ok 한국어", "OK 한국어"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToUpperCase::Upper(c.text, c.language), c.upper) << c.language;

    // With no language given, Upper takes the stored one, so the same call gives another result
    // after the player switches language.
    Tools::SetPrefGlobalString("CurrentLanguage", "tr");
    EXPECT_EQ(ToUpperCase::Upper("bilgi"), "BİLGİ") << "the stored language rules";
}

TEST_F(SmallBehavioursTest, TextsImagesAndArrowsTakeTheirLookBeforeTheFirstFrame) {
    LoadScene("SwampCabin", R"([
      {"name": "Title", "components": [{"type": "Text", "text": "exit à côté"}, {"type": "ToUpperCase"}]},
      {"name": "Map", "components": [{"type": "Image"}, {"type": "Pixmap"}]},
      {"name": "Arrow", "components": [{"type": "MeshRenderer"}, {"type": "ArrowUpdate"}]}])");
    auto* title = GameObject::FindGlobal("Title")->GetComponent<Engine::Text>();
    EXPECT_EQ(title->text, "EXIT À CÔTÉ");
    // Capitals are made once at the start. Text set later keeps its case, so code that changes it
    // must call Upper itself.
    title->text = "later";
    Step();
    EXPECT_EQ(title->text, "later");
    EXPECT_EQ(GameObject::FindGlobal("Map")->GetComponent<Engine::Image>()->alphaHitTestMinimumThreshold, 0.5f);

    auto* mesh = GameObject::FindGlobal("Arrow")->GetComponent<Engine::MeshRenderer>();
    EXPECT_TRUE(mesh->enabled());
    // The arrow looks at the dialog flags once a frame, so each change needs a step before the
    // mesh follows.
    HUD::Instance()->dialogController->Shouting = true;
    Step();
    EXPECT_FALSE(mesh->enabled());
    // Shouting is cleared and ShowingOptions set with no step between them, so the next check
    // shows that options alone hide the arrow.
    HUD::Instance()->dialogController->Shouting = false;
    HUD::Instance()->dialogController->ShowingOptions = true;
    Step();
    EXPECT_FALSE(mesh->enabled());
    HUD::Instance()->dialogController->ShowingOptions = false;
    Step();
    EXPECT_TRUE(mesh->enabled());
}

}  // namespace
