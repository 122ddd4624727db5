/*
 * Checks the settings screen as a scene and as a window over the game, together with the hint
 * confirmation, the credits and the pause window. Sliders and buttons are worked directly on the
 * components, and the results are read from the stored preferences, the playing audio sources and
 * the global time scale. Several tests stop time or leave windows closing, so they step frames
 * before looking, as a closed window is gone only after a frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Engine/AudioSource.h"
#include "Engine/GameObject.h"
#include "Engine/InputState.h"
#include "Engine/Slider.h"
#include "Engine/Time.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/ConfigurationModal.h"
#include "Scripts/UI/ConfirmHintModal.h"
#include "Scripts/UI/PauseModal.h"
#include "Scripts/UI/WindowStack.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Scripts/UI/FrontEndFixture.h"

using Engine::GameObject;

namespace {

class SettingsTest : public FrontEndTest::FrontEndFixture {
protected:
    // Finds the settings by object name, whether they came with the scene or as a window, and
    // gives null when there are none. Ask again after a scene is entered or reloaded, since the
    // object is a new one.
    static ConfigurationModal* Settings() {
        auto* o = GameObject::FindGlobal(ConfigurationModal::ObjectName);
        return o ? o->GetComponent<ConfigurationModal>() : nullptr;
    }
};

TEST_F(SettingsTest, TheSceneOpensOnTheStoredLanguageAndResetsAnIndexOutsideTheTable) {
    struct Case {
        const char* what;
        std::optional<std::string> language;
        std::optional<int> index;
        const char* shows;
        std::optional<int> stored;
    };
    // In the language and index columns nullopt means the key is left unset, in the last one that
    // it must still be unset afterwards. The table runs from 0 to 13: 13 is accepted, while 14 and
    // -2 are reset to 0, which also replaces the stored "pl" with "en".
    const Case cases[] = {
        {"nothing stored: the device's language", std::nullopt, std::nullopt, "ENGLISH", std::nullopt},
        {"a code without an index", "pl", std::nullopt, "POLSKI", std::nullopt},
        {"a code the table lacks", "xx", std::nullopt, "ENGLISH", std::nullopt},
        {"the index wins over the code", "pl", 4, "FRANÇAIS", 4},
        {"the last index", std::nullopt, 13, "BAHASA INDONESIA", 13},
        {"an index past the table", "pl", 14, "ENGLISH", 0},
        {"a negative index", "pl", -2, "ENGLISH", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one world, so both keys are removed first or a row would start with the
        // values of the one before.
        Tools::DeletePrefsGlobalKey("CurrentLanguage");
        Tools::DeletePrefsGlobalKey("LanguageIndex");
        if (c.language) Tools::SetPrefGlobalString("CurrentLanguage", *c.language);
        if (c.index) Tools::SetPrefGlobalInt("LanguageIndex", *c.index);
        Enter("Settings");
        Step(3);  // a reset reloads the scene
        EXPECT_EQ(SceneName(), "Settings");
        ConfigurationModal* settings = Settings();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(TextOf("Language"), c.shows);
        EXPECT_EQ(TextOf("LanguageShadow"), c.shows);
        // No row stores -100, so getting it back means the key is absent: showing a language does
        // not by itself write an index.
        EXPECT_EQ(Tools::GetPrefGlobalInt("LanguageIndex", -100), c.stored.value_or(-100));
        if (c.stored == 0) {
            EXPECT_EQ(Tools::GetPrefGlobalString("CurrentLanguage", ""), "en");
        }
    }
}

TEST_F(SettingsTest, VolumesAreStoredAndOnlyMusicAndEffectsChangePlayingSounds) {
    Enter("Settings");
    SoundsManager* sounds = SoundsManager::Instance();
    ASSERT_NE(sounds, nullptr);
    sounds->PlayMusic(MusicFx::MainMenu, true);
    sounds->PlaySound(SoundFx::Crickets, true);
    sounds->PlayVoice(MusicFx::MissionContentSwamp);
    ConfigurationModal* settings = Settings();
    ASSERT_NE(settings, nullptr);

    // Moved first, while the sources still play at full volume. The loop can then expect 1.0 of
    // them all, including the running voice; after the music slider that would no longer hold.
    settings->sliderVoices->SetValue(0.75f);
    for (Engine::AudioSource* source : sounds->Sources()) EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    settings->sliderMusic->SetValue(0.5f);
    settings->sliderSfx->SetValue(0.25f);
    // The fallback -1 is no possible slider value, so a volume that was not stored cannot pass for
    // one that was.
    EXPECT_FLOAT_EQ(Tools::GetPrefGlobalFloat("VolumeMusic", -1.0f), 0.5f);
    EXPECT_FLOAT_EQ(Tools::GetPrefGlobalFloat("VolumeSfx", -1.0f), 0.25f);
    EXPECT_FLOAT_EQ(Tools::GetPrefGlobalFloat("VolumeVoices", -1.0f), 0.75f);
    EXPECT_FLOAT_EQ(sounds->FindAudioSource("MainMenu")->volume(), 0.5f);
    EXPECT_FLOAT_EQ(sounds->FindAudioSource("Crickets")->volume(), 0.25f);

    // A scene opened again shows the stored values.
    Enter("Settings");
    settings = Settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->sliderMusic->value, 0.5f);
    EXPECT_FLOAT_EQ(settings->sliderSfx->value, 0.25f);
    EXPECT_FLOAT_EQ(settings->sliderVoices->value, 0.75f);
}

TEST_F(SettingsTest, TheHintConfirmationIsAMessageWindowUnderItsOwnName) {
    ConfirmHintModal* modal = ConfirmHintModal::Create();
    ASSERT_NE(modal, nullptr);
    // A Ref, so that it can still be tested after the window has been destroyed.
    Engine::Ref<GameObject> window = modal->gameObject();
    EXPECT_EQ(window->name(), "ConfirmHelpModal");
    EXPECT_TRUE(ConfirmHintModal::Showing);

    // Neither callback: one centred button that only closes.
    modal->Show("Hint", "Buy it?", std::string("Ok"), std::nullopt, {}, {});
    EXPECT_FALSE(modal->buttonNeg->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(modal->buttonPos->gameObject()->transform().localPosition.x, 0.0f);
    EXPECT_EQ(modal->butPositiveText->text, "OK");
    modal->buttonPos->Press();
    Step();
    EXPECT_FALSE(window);
    EXPECT_FALSE(ConfirmHintModal::Showing);
    EXPECT_FALSE(General::ShowingModal);

    // The callback runs while the window still stands.
    modal = ConfirmHintModal::Create();
    ASSERT_NE(modal, nullptr);
    bool sawWindow = false;
    // This shorter call gives no labels, so the positive button reads YES, and the negative one is
    // shown again because there is now a callback to refuse.
    modal->Show("Hint", "Buy it?", [&] { sawWindow = GameObject::FindGlobal("ConfirmHelpModal") != nullptr; });
    EXPECT_EQ(modal->butPositiveText->text, "YES");
    EXPECT_TRUE(modal->buttonNeg->gameObject()->activeSelf());
    // No frame is stepped before the check: the callback runs inside Press.
    modal->buttonPos->Press();
    EXPECT_TRUE(sawWindow);
}

TEST_F(SettingsTest, BackFromTheWindowWithNoPauseToReturnToEndsThePause) {
    // With its template gone the pause window cannot be built, so Back has nothing to return to.
    std::filesystem::remove(std::filesystem::path(assetsRoot()) / "Prefabs/Common/PauseModal.json");
    Enter("Menu");
    SoundsManager* sounds = SoundsManager::Instance();
    sounds->PlaySound(SoundFx::Crickets, true);
    sounds->PauseAllAudios();
    ConfigurationModal* settings = ConfigurationModal::Create();
    ASSERT_NE(settings, nullptr);
    settings->Show(0.0f, false);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(ConfigurationModal::Showing);

    // Besides closing, this has to undo the whole pause: the time scale goes from 0 back to 1 and
    // the sounds paused above play on.
    settings->OnClickBack();
    Step(2);
    EXPECT_EQ(GameObject::FindGlobal(ConfigurationModal::ObjectName), nullptr);
    EXPECT_TRUE(WindowStack::Empty());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f) << "no window left open and the game still stopped";
    EXPECT_TRUE(sounds->FindAudioSource("Crickets")->isPlaying());
}

TEST_F(SettingsTest, TheCreditsScrollOnGameTimeAndGoBackToTheSettings) {
    Enter("Credits");
    GameObject* text = GameObject::FindGlobal("CreditsText");
    ASSERT_NE(text, nullptr);
    const float start = text->transform().localPosition.y;
    RunSeconds(3.0f);
    // 300 units in 3 s is a speed of 100 units per second. Measured from the start position, so
    // the layout does not matter.
    EXPECT_NEAR(text->transform().localPosition.y - start, 300.0f, 0.5f);
    Engine::Time::SetTimeScale(0.0f);
    RunSeconds(1.0f);
    // If the text ignored the time scale, this further second would have brought it to about 400.
    EXPECT_NEAR(text->transform().localPosition.y - start, 300.0f, 0.5f) << "stopped time stops the scroll";
    Engine::Time::SetTimeScale(1.0f);

    world().input().QueueKeyPress(Engine::KeyCode::Escape);
    Step(3);
    EXPECT_EQ(SceneName(), "Settings");
}

TEST_F(SettingsTest, InVietnameseThePauseHidesItsShadowTexts) {
    Enter("Menu");
    for (const char* language : {"en", "vi"}) {
        SCOPED_TRACE(language);
        // Stored before Create, because the window picks its texts as it is built. English goes
        // first as the counter-check that the shadow is normally visible.
        Tools::SetPrefGlobalString("CurrentLanguage", language);
        PauseModal* pause = PauseModal::Create();
        ASSERT_NE(pause, nullptr);
        GameObject* shadow = pause->gameObject()->Find("Panel/Content/TitleShadow");
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->activeSelf(), std::string(language) != "vi");
        EXPECT_TRUE(pause->gameObject()->Find("Panel/Content/Title")->activeSelf());
        Engine::Destroy(pause->gameObject());
        // Lets the destruction finish, so that the next language does not meet the previous
        // window.
        Step();
    }
}

}  // namespace
