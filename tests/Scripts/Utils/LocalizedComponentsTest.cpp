/*
 * Loads small scenes with one text and checks how the localization components change its words,
 * style, font and alignment under different languages. The stored language is set first, then the
 * scene is loaded. Styles are adjusted during the load itself, while words are filled in only when
 * the object starts, so tests of words run a frame first. A component without a text to work on
 * must report an error, but only in a language for which it acts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/AppState.h"
#include "Engine/GameObject.h"
#include "Engine/Text.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using Engine::FontStyle;
using Engine::TextAnchor;

class LocalizedComponentsTest : public ZephTest::StoreFixture {
protected:
    // The Russian file has no "TapContinue", so the test of that text has to switch back to
    // English.
    void SetUp() override {
        StoreFixture::SetUp();
        WriteTemplate("en/generic_values", R"({"items": [{"key": "Title", "value": "Pale harbour"},
                                                        {"key": "TapContinue", "value": "Tap on"}]})");
        WriteTemplate("ru/generic_values", R"({"items": [{"key": "Title", "value": "Бледная гавань"}]})");
    }

    // A scene of one text, "Label", that starts as written and carries `component`.
    Engine::Text* Load(const std::string& component, const std::string& language) {
        // An empty language removes the key, since "none stored" is a case of its own and not the
        // same as storing "".
        if (language.empty())
            Tools::DeletePrefsGlobalKey(PrefsKeys::CurrentLanguage);
        else
            Tools::SetPrefGlobalString(PrefsKeys::CurrentLanguage, language);
        // Scene files are cached for the run, so each load writes a new one.
        const std::string scene = "Words" + std::to_string(++scenes_);
        WriteScene(scene, R"({"scene": ")" + scene + R"(", "objects": [{"name": "Label", "components": [
            {"type": "Text", "text": "as written", "fontStyle": "Italic", "alignment": "UpperLeft", "font": "Fonts/Title"},
            )" + component + "]}]}");
        if (!world().LoadSceneNow(scene)) return nullptr;
        return Engine::GameObject::FindGlobal("Label")->GetComponent<Engine::Text>();
    }
    int scenes_ = 0;
};

// The style, font and alignment are the ones expected after the load; a component that doesn't act
// must leave Italic, "Fonts/Title" and UpperLeft as the scene wrote them.
struct StyleCase {
    const char* component;
    const char* language;  // "" for none stored
    FontStyle style;
    const char* font;
    TextAnchor alignment;
};

TEST_F(LocalizedComponentsTest, EachAdjustsTheStyleOnlyForItsLanguagesWhenTheObjectComesUp) {
    const FontStyle I = FontStyle::Italic;
    const char* kept = "Fonts/Title";
    const char* roboto = "Fonts/Roboto-Regular";
    const TextAnchor left = TextAnchor::UpperLeft;
    // Rows come in pairs of languages that act and languages that don't. LocalizedSpecialFont and
    // OverrideRussianFont build the style from their flags alone: with neither flag the written
    // Italic becomes Normal, and with both it is BoldAndItalic. LocalizedFont makes Russian text
    // bold but keeps its font, unlike OverrideRussianFont.
    const std::vector<StyleCase> cases{
        {R"({"type": "LocalizedAlign"})", "ar", I, kept, TextAnchor::MiddleRight},
        {R"({"type": "LocalizedAlign"})", "en", I, kept, left},
        {R"({"type": "LocalizedBold"})", "kr", FontStyle::Normal, kept, left},
        {R"({"type": "LocalizedBold"})", "zh", FontStyle::Normal, kept, left},
        {R"({"type": "LocalizedBold"})", "jp", FontStyle::Normal, kept, left},
        {R"({"type": "LocalizedBold"})", "vi", I, kept, left},
        {R"({"type": "LocalizedSpecialFont", "bold": true})", "vi", FontStyle::Bold, roboto, left},
        {R"({"type": "LocalizedSpecialFont", "bold": true, "italic": true})", "vi", FontStyle::BoldAndItalic, roboto, left},
        {R"({"type": "LocalizedSpecialFont", "italic": true})", "vi", I, roboto, left},
        {R"({"type": "LocalizedSpecialFont"})", "vi", FontStyle::Normal, roboto, left},
        {R"({"type": "LocalizedSpecialFont", "bold": true})", "en", I, kept, left},
        {R"({"type": "LocalizedSpecialFont", "bold": true})", "ru", I, kept, left},
        {R"({"type": "OverrideRussianFont", "bold": true})", "ru", FontStyle::Bold, roboto, left},
        {R"({"type": "OverrideRussianFont"})", "ru", FontStyle::Normal, roboto, left},
        {R"({"type": "OverrideRussianFont", "bold": true})", "vi", I, kept, left},
        {R"({"type": "OverrideRussianFont", "bold": true})", "", I, kept, left},
        {R"({"type": "LocalizedFont", "text": "Label"})", "ru", FontStyle::Bold, kept, left},
        {R"({"type": "LocalizedFont", "text": "Label"})", "de", I, kept, left},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, as the checks below are the same for every row.
        SCOPED_TRACE(std::string(c.component) + " under \"" + c.language + "\"");
        // There is no Step before the checks, so an adjustment made only in the first frame would
        // fail them.
        Engine::Text* text = Load(c.component, c.language);
        ASSERT_NE(text, nullptr) << ErrorText();
        EXPECT_EQ(text->fontStyle, c.style);
        EXPECT_EQ(text->font, c.font);
        EXPECT_EQ(text->alignment, c.alignment);
    }
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(LocalizedComponentsTest, ARussianDeviceWithNoStoredLanguageReadsRussianButKeepsItsFonts) {
    // The words fall back to the device's language when none is stored, but the font components
    // look at the stored one only. So the title is Russian while the style stays Italic and the
    // font unchanged.
    world().app().systemLanguage = "Russian";
    Engine::Text* text = Load(R"({"type": "LocalizedText", "key": "Title"}, {"type": "OverrideRussianFont", "bold": true},
                                 {"type": "LocalizedFont", "text": "Label"})",
                              "");
    ASSERT_NE(text, nullptr) << ErrorText();
    Step();
    EXPECT_EQ(text->text, "Бледная гавань");
    EXPECT_EQ(text->fontStyle, FontStyle::Italic);
    EXPECT_EQ(text->font, "Fonts/Title");
}

TEST_F(LocalizedComponentsTest, TextsAreFilledBeforeTheFirstFrameAndKeptUntilTheSceneLoadsAgain) {
    Engine::Text* text = Load(R"({"type": "LocalizedText", "key": "Title"})", "en");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "as written") << "it fills the text when the object starts";
    Step();
    EXPECT_EQ(text->text, "Pale harbour");

    Tools::SetPrefGlobalString(PrefsKeys::CurrentLanguage, "ru");
    // The language is stored first and the texts are reloaded after it, so that later loads find
    // the Russian words.
    LocalizationManager::ReloadLocalizedText();
    Step(3);
    EXPECT_EQ(text->text, "Pale harbour") << "a widget on screen keeps its text";
    // Each load builds a new scene with a new "Label", so the pointer has to be taken again before
    // it is read.
    text = Load(R"({"type": "LocalizedText", "key": "Title"})", "ru");
    Step();
    EXPECT_EQ(text->text, "Бледная гавань");

    text = Load(R"({"type": "LocalizedText", "key": "NoSuchKey"})", "ru");
    Step();
    // A missing key shows up on screen with its name and doesn't leave the written text standing.
    EXPECT_EQ(text->text, "Not found: NoSuchKey");

    Tools::SetPrefGlobalString(PrefsKeys::CurrentLanguage, "en");
    LocalizationManager::ReloadLocalizedText();
    // This component is given no key in the scene and still shows the "TapContinue" text.
    text = Load(R"({"type": "TapClickText"})", "en");
    Step();
    EXPECT_EQ(text->text, "Tap on");
}

TEST_F(LocalizedComponentsTest, AComponentWithoutItsTextIsAnErrorNamingIt) {
    // Vietnamese makes LocalizedSpecialFont act, so that it notices the missing text, while
    // LocalizedFont stays idle and must report nothing.
    Tools::SetPrefGlobalString(PrefsKeys::CurrentLanguage, "vi");
    // Written by hand because Load always adds a Text, and this object must have none.
    WriteScene("Bare", R"({"scene": "Bare", "objects": [{"name": "Empty", "components": [
        {"type": "LocalizedSpecialFont"}, {"type": "LocalizedText", "key": "Title"}, {"type": "LocalizedFont"}]}]})");
    ASSERT_TRUE(world().LoadSceneNow("Bare"));
    // LocalizedText looks for its text only when the object starts, so its error needs a frame.
    Step();
    const std::string errors = ErrorText();
    EXPECT_TRUE(EngineTest::Contains(errors, "LocalizedSpecialFont on \"Empty\": no text"));
    EXPECT_TRUE(EngineTest::Contains(errors, "LocalizedText on \"Empty\": no text"));
    EXPECT_FALSE(EngineTest::Contains(errors, "LocalizedFont on")) << "it acts for Russian only";
}

}  // namespace
