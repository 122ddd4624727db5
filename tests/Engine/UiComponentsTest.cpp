/*
 * Drives the UI components through small JSON scenes and checks which values reach the methods
 * their bindings name. Each test writes its scene or sprite sheet into the fixture's assets
 * folder, loads it, acts through setters or simulated taps, and reads the outcome from a recording
 * component or the log. Scene objects under test sit below "Canvas", so lookups use paths such as
 * "Canvas/Music". Table tests restart the World for each case, which also empties the collected
 * errors, so one case's message cannot satisfy another's check. Taps need frames stepped after
 * them before their effect is read.
 */
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Button.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Dropdown.h"
#include "Engine/GameObject.h"
#include "Engine/PointerInput.h"
#include "Engine/SceneManager.h"
#include "Engine/Slider.h"
#include "Engine/SpriteSheet.h"
#include "Engine/Text.h"
#include "Engine/Toggle.h"
#include "Engine/TypeRegistry.h"
#include "WorldFixture.h"

namespace {

using Engine::GameObject;
using EngineTest::Contains;

// What a settings window's controls are bound to.
class UiSettings : public Engine::Behaviour {
public:
    // The names given here are the ones scene bindings use after the colon, as in
    // "Settings:SetVolume"; renaming one breaks the JSON strings below, not the build.
    static void Describe(Engine::TypeInfo& t) {
        t.Operation("SetVolume", &UiSettings::SetVolume);
        t.Operation("SetFrozen", &UiSettings::SetFrozen);
        t.Operation("SetResolution", &UiSettings::SetResolution);
        t.Operation("Changed", &UiSettings::Changed);
        t.Operation("Label", &UiSettings::Label);
    }
    // The setters append instead of overwriting, so a test sees the number and order of calls as
    // well as the last value.
    std::vector<float> volumes;
    std::vector<bool> frozen;
    std::vector<int> resolutions;
    int changed = 0;
    void SetVolume(float v) { volumes.push_back(v); }
    void SetFrozen(bool on) { frozen.push_back(on); }
    void SetResolution(int i) { resolutions.push_back(i); }
    void Changed() { ++changed; }
    // Its string parameter is what matters: the table of checked fields binds a slider to it and
    // expects a refusal.
    void Label(const std::string&) {}
};
ENGINE_REGISTER_COMPONENT(UiSettings);

class UiComponentsTest : public EngineTest::WorldFixture {
protected:
    // A scene "Ui" holding `objects` (JSON object texts) and the bound "Settings" object; whether it loaded.
    bool LoadUi(const std::string& objects) {
        // The text goes unparsed into the "children" list, so it may hold several objects
        // separated by commas, but no trailing comma.
        WriteScene("Ui", R"({"scene": "Ui", "objects": [
            {"name": "Settings", "components": [{"type": "UiSettings"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
                             objects + "]}]}");
        return world().LoadSceneNow("Ui");
    }
    template <class T>
    T* Get(const std::string& path) {
        // Null when no object is found at the path. Callers mostly use the result directly, so the
        // path must match the scene just loaded.
        GameObject* o = GameObject::FindGlobal(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Looks the component up on each call, so it stays right after a restart has replaced the
    // World. A "Ui" scene must be loaded, as the pointer is dereferenced.
    UiSettings& settings() { return *Get<UiSettings>("Settings"); }
};

TEST_F(UiComponentsTest, ControlsHandTheirValuesToSceneBindingsOnlyWhenTheValueChanges) {
    // The bindings cover the accepted forms: one string, a list, a name qualified by component
    // type, and an object carrying its own argument.
    ASSERT_TRUE(LoadUi(R"(
        {"name": "Music", "area": [100, 0, 200, 20], "components": [{"type": "Slider", "value": 1,
            "onValueChanged": ["Settings:SetVolume", "Settings:Changed"]}]},
        {"name": "Frozen", "area": [0, 100, 50, 50], "components": [{"type": "Toggle",
            "onValueChanged": "Settings:UiSettings.SetFrozen"}]},
        {"name": "Resolution", "components": [{"type": "Dropdown", "options": ["800x600", "1280x720", "1920x1080"],
            "onValueChanged": ["Settings:SetResolution", {"call": "Settings:SetVolume", "arg": 0.25}]}]}
    )")) << ErrorText();
    auto* music = Get<Engine::Slider>("Canvas/Music");
    auto* frozen = Get<Engine::Toggle>("Canvas/Frozen");
    auto* resolution = Get<Engine::Dropdown>("Canvas/Resolution");
    std::vector<float> heard;
    music->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    // The slider starts at 1, so 0.5 is a change. The repeat is silent, and 7 becomes 1, which
    // differs from 0.5 and notifies again: two calls in all.
    music->SetValue(0.5f);
    music->SetValue(0.5f);  // unchanged: no call
    music->SetValue(7.0f);  // clamped to the range
    EXPECT_EQ(settings().volumes, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(settings().changed, 2);
    // Listeners added in code must hear the same values as the scene bindings, in the same order.
    EXPECT_EQ(heard, settings().volumes);

    // The pointer sets the slider along its area, left to right.
    Engine::PointerInput::TapAt({150, 10});
    // The area starts at x = 100 and is 200 wide, so a tap at 150 gives (150 - 100) / 200 = 0.25.
    Step(2);
    EXPECT_FLOAT_EQ(music->value, 0.25f);
    // An assertion, since back() needs a filled vector; the count of 3 also shows that the tap
    // notified once.
    ASSERT_EQ(settings().volumes.size(), 3u);
    EXPECT_FLOAT_EQ(settings().volumes.back(), 0.25f);

    frozen->SetIsOn(true);
    Engine::PointerInput::Tap(*frozen->gameObject());  // a click flips it
    Step(2);
    EXPECT_EQ(settings().frozen, (std::vector<bool>{true, false}));

    // The dropdown's second binding writes to volumes too, so the slider's entries have to go
    // first.
    settings().volumes.clear();
    // With three options, 9 becomes index 2 and is the one notified change. The silent set then
    // moves the value to 0, so -3, clamped to 0, changes nothing.
    resolution->SetValue(9);  // clamped to the last option
    resolution->SetValueWithoutNotify(0);
    resolution->SetValue(-3);  // clamped to 0, which it already is
    EXPECT_EQ(settings().resolutions, (std::vector<int>{2}));
    EXPECT_EQ(settings().volumes, (std::vector<float>{0.25f}));  // the binding with its own argument keeps it
    // The caption follows the value even when it was set without notifying.
    EXPECT_EQ(resolution->captionText(), "800x600");
}

TEST_F(UiComponentsTest, SceneFileFieldsOfUiComponentsAreCheckedWhenRead) {
    struct Case {
        const char* object;
        const char* error;  // empty: loads
    };
    // Numbers convert both ways between float and int, but a toggle's bool does not fit a float
    // parameter. A button's click supplies no value, so a method with a parameter needs its own
    // "arg".
    const Case cases[] = {
        {R"({"name": "A", "components": [{"type": "Slider", "onValueChanged": "Settings:SetResolution"}]})", ""},
        {R"({"name": "A", "components": [{"type": "Dropdown", "onValueChanged": "Settings:SetVolume"}]})", ""},
        {R"({"name": "A", "components": [{"type": "Toggle", "onValueChanged": "Settings:SetVolume"}]})", "does not fit"},
        {R"({"name": "A", "components": [{"type": "Slider", "onValueChanged": "Settings:Label"}]})", "does not fit"},
        {R"({"name": "A", "components": [{"type": "Button", "onClick": "Settings:SetFrozen"}]})", "does not fit"},
        {R"({"name": "A", "components": [{"type": "Button", "onClick": {"call": "Settings:SetFrozen", "arg": true}}]})", ""},
        {R"({"name": "A", "components": [{"type": "Text", "fontStyle": "Bold", "alignment": "MiddleCenter"}]})", ""},
        {R"({"name": "A", "components": [{"type": "Text", "fontStyle": "Heavy"}]})",
         "/components/0/fontStyle: expected one of Normal, Bold, Italic, BoldAndItalic"},
        {R"({"name": "A", "components": [{"type": "Text", "alignment": 9}]})", "expected a number from 0 to 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        RestartWorld();
        const bool loaded = LoadUi(c.object);
        EXPECT_EQ(loaded, std::string(c.error).empty()) << ErrorText();
        if (!loaded) {
            EXPECT_TRUE(Contains(ErrorText(), c.error));
        }
    }
    RestartWorld();
    // An enum field also takes its number: 4 must give the same anchor as the name "MiddleCenter".
    ASSERT_TRUE(LoadUi(R"({"name": "A", "components": [{"type": "Text", "fontStyle": "Italic", "alignment": 4}]})"));
    auto* text = Get<Engine::Text>("Canvas/A");
    EXPECT_EQ(text->fontStyle, Engine::FontStyle::Italic);
    EXPECT_EQ(text->alignment, Engine::TextAnchor::MiddleCenter);
}

TEST_F(UiComponentsTest, ButtonUnderANonInteractableCanvasGroupDoesNotClick) {
    const std::string off = R"({"type": "CanvasGroup", "interactable": false})";
    const std::string ignoresParents = R"({"type": "CanvasGroup", "ignoreParentGroups": true})";
    struct Case {
        const char* what;
        std::string outerGroup, innerGroup;
        bool disableOuter;
        bool clicks;
    };
    // A non-interactable group blocks every button below it while the group is enabled, unless a
    // nearer group ignores its parents.
    const Case cases[] = {
        {"no group", "", "", false, true},
        {"group off", off, "", false, false},
        {"group off but disabled", off, "", true, true},
        {"group off, inner group ignores it", off, ignoresParents, false, true},
        {"inner group off", "", off, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RestartWorld();
        ASSERT_TRUE(LoadUi(R"({"name": "Modal", "components": [)" + c.outerGroup + R"(], "children": [
            {"name": "Row", "components": [)" + c.innerGroup + R"(], "children": [
              {"name": "Ok", "area": [0, 0, 100, 40], "components": [{"type": "Button", "onClick": "Settings:Changed"}]}]}]})"))
            << ErrorText();
        // A case may set disableOuter only if it has an outer group, because the lookup result is
        // used unchecked.
        if (c.disableOuter) Get<Engine::CanvasGroup>("Canvas/Modal")->SetEnabled(false);
        auto* ok = Get<Engine::Button>("Canvas/Modal/Row/Ok");
        EXPECT_EQ(ok->IsInteractable(), c.clicks);
        Engine::PointerInput::Tap(*ok->gameObject());
        Step(2);
        // Press must obey the groups just as the pointer does, so an open button counts 2, one
        // from the tap and one from here, and a blocked one 0.
        ok->Press();
        EXPECT_EQ(settings().changed, c.clicks ? 2 : 0);
    }
}

TEST_F(UiComponentsTest, SpriteSheetsListTheirSpritesAndReportMisses) {
    WriteTemplate("Sprites/Items/OilStationItems",
                  R"({"sheet": "Sprites/Items/OilStationItems", "sprites": ["IronRod", "Bucket"]})");
    auto sheet = Engine::SpriteSheet::Load("Sprites/Items/OilStationItems");
    ASSERT_TRUE(sheet) << ErrorText();
    EXPECT_EQ(sheet, Engine::SpriteSheet::Load("Sprites/Items/OilStationItems"));  // read once per run
    EXPECT_EQ(sheet->GetSprite("IronRod"), "IronRod");
    EXPECT_EQ(world().log().missCount(), 0);

    // A miss yields an empty name and is counted under a key. A missing sheet is counted once as a
    // sheet, with no extra entry for the sprite asked of it.
    EXPECT_EQ(sheet->GetSprite("Ladder"), "");
    EXPECT_EQ(Engine::SpriteSheet::Find("Sprites/Items/SwampItems", "Mop"), "");
    EXPECT_EQ(world().log().misses(), (std::map<std::string, int>{{"sprite Sprites/Items/OilStationItems/Ladder", 1},
                                                                  {"sprite sheet Sprites/Items/SwampItems", 1}}));
}

TEST_F(UiComponentsTest, MalformedSpriteSheetManifestsAreErrorsNamingFileAndPlace) {
    struct Case {
        const char* manifest;
        const char* error;
    };
    // Places are given as paths into the JSON with indexes from zero, so "/sprites/1" is the
    // second entry.
    const Case cases[] = {
        {R"({"sheet": "Sprites/Ui", "sprites": ["a")", "malformed JSON"},
        {R"({"sheet": "Sprites/Other", "sprites": []})", "/sheet: the sheet \"Sprites/Other\" is not its path \"Sprites/Ui\""},
        {R"({"sheet": "Sprites/Ui", "sprites": ["a", "a"]})", "/sprites/1: sprite \"a\" is listed twice"},
        {R"({"sheet": "Sprites/Ui", "sprites": ["a", 3]})", "/sprites/1: expected a sprite name"},
        {R"({"sheet": "Sprites/Ui", "sprites": "a"})", "/sprites: expected a list"},
        {R"({"sheet": "Sprites/Ui", "sprites": [], "atlas": 1})", "/atlas: unknown key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.manifest);
        RestartWorld();
        WriteTemplate("Sprites/Ui", c.manifest);
        EXPECT_FALSE(Engine::SpriteSheet::Load("Sprites/Ui"));
        EXPECT_TRUE(Contains(ErrorText(), "Sprites/Ui.json"));
        EXPECT_TRUE(Contains(ErrorText(), c.error));
        // Even a manifest that does list "a" offers nothing after a failed load.
        EXPECT_EQ(Engine::SpriteSheet::Find("Sprites/Ui", "a"), "");
    }
}

}  // namespace
