/*
 * Shows the settings and writes each change to the prefs at once, so there is no separate saving
 * step. avoidClose splits the behaviour: when true the window is a screen of its own, and going
 * back loads the menu; when false it lies over a mission and gives way to the pause window. Awake
 * puts it on the window stack and fills the texts, Start sets the sliders, and Show sets the mode.
 * The flag closed_ is shared by the ways out, so that a second request to leave does nothing.
 */
#include "Scripts/UI/ConfigurationModal.h"

#include <utility>

#include "Engine/Debug.h"
#include "Engine/Image.h"
#include "Engine/Input.h"
#include "Engine/SceneManager.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Scenes.h"
#include "Engine/World.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Singletons/AdsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/BannerLayout.h"
#include "Scripts/UI/ControlsUIModal.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/UI/PauseModal.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/Utils/LocalizedText.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(ConfigurationModal);

// LanguageIndex stores a position in this table, so a new language belongs at the end: moving an
// entry would change the language shown for existing saves. The code is stored separately as
// CurrentLanguage.
const std::array<ConfigurationModal::Language, 14> ConfigurationModal::Languages{{
    {"ENGLISH", "en"}, {"ESPAÑOL", "es"}, {"ITALIANO", "it"}, {"DEUTSCH", "de"}, {"FRANÇAIS", "fr"},
    {"РУССКИЙ", "ru"}, {"PORTUGUÊS", "pt"}, {"한국어", "kr"}, {"日本語", "jp"}, {"TÜRKÇE", "tr"},
    {"中文", "zh"}, {"POLSKI", "pl"}, {"TIẾNG VIỆT", "vi"}, {"BAHASA INDONESIA", "id"},
}};

namespace {

constexpr int kLanguageCount = static_cast<int>(ConfigurationModal::Languages.size());

// The shadow is a second text behind the first and must hold the same words; either may be
// missing.
void SetPair(const Engine::Ref<Engine::Text>& text, const Engine::Ref<Engine::Text>& shadow, const std::string& value) {
    if (text) text->text = value;
    if (shadow) shadow->text = value;
}

void Click() { SoundsManager::PlayEffect(SoundFx::ButtonClick); }

// Every text of the loaded scenes and the surviving objects that shows a key, read again.
void RefreshLocalizedTexts() {
    for (Engine::Scene* scene : Engine::World::Current().LoadedScenes())
        for (auto& root : scene->roots())
            for (LocalizedText* text : root->GetComponentsInChildren<LocalizedText>(true)) text->Refresh();
}

}  // namespace

// The comparison is exact: "fr" gives 4, while "FR" or an unknown code gives 0, which is English.
int ConfigurationModal::IndexOfCode(const std::string& code) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (code == Languages[i].code) return i;
    return 0;
}

void ConfigurationModal::Describe(Engine::TypeInfo& t) {
    t.Field("sliderMusic", &ConfigurationModal::sliderMusic);
    t.Field("sliderSfx", &ConfigurationModal::sliderSfx);
    t.Field("sliderVoices", &ConfigurationModal::sliderVoices);
    t.Field("language", &ConfigurationModal::language);
    t.Field("languageShadow", &ConfigurationModal::languageShadow);
    t.Field("dialogs", &ConfigurationModal::dialogs);
    t.Field("dialogsShadow", &ConfigurationModal::dialogsShadow);
    t.Field("fullscreen", &ConfigurationModal::fullscreen);
    t.Field("fullscreenShadow", &ConfigurationModal::fullscreenShadow);
    t.Field("resolution", &ConfigurationModal::resolution);
    t.Field("resolutionShadow", &ConfigurationModal::resolutionShadow);
    t.Field("resolutionContainer", &ConfigurationModal::resolutionContainer);
    t.Field("fullscreenContainer", &ConfigurationModal::fullscreenContainer);
    t.Field("volumeVoicesContainer", &ConfigurationModal::volumeVoicesContainer);
    t.Field("languageContainer", &ConfigurationModal::languageContainer);
    t.Field("dialogsContainer", &ConfigurationModal::dialogsContainer);
    t.Field("controlsButton", &ConfigurationModal::controlsButton);
    t.Field("backButton", &ConfigurationModal::backButton);
    t.Field("dropdown", &ConfigurationModal::dropdown);
    t.Field("avoidClose", &ConfigurationModal::avoidClose);
    t.Field("DEFAULT_RES", &ConfigurationModal::DEFAULT_RES);
    t.Field("width", &ConfigurationModal::width);
    t.Operation("OnClickLangLeft", &ConfigurationModal::OnClickLangLeft);
    t.Operation("OnClickLangRight", &ConfigurationModal::OnClickLangRight);
    t.Operation("OnDialogsChanged", &ConfigurationModal::OnDialogsChanged);
    t.Operation("OnMusicChanged", &ConfigurationModal::OnMusicChanged);
    t.Operation("OnSfxChanged", &ConfigurationModal::OnSfxChanged);
    t.Operation("OnVoicesChanged", &ConfigurationModal::OnVoicesChanged);
    t.Operation("OnClickCredits", &ConfigurationModal::OnClickCredits);
    t.Operation("BackToMenu", &ConfigurationModal::BackToMenu);
    t.Operation("OnClickBack", &ConfigurationModal::OnClickBack);
    t.Operation("OnClickBackSilence", &ConfigurationModal::OnClickBackSilence);
    t.Operation("OnClickPanel", &ConfigurationModal::OnClickPanel);
    t.Operation("OnClickControls", &ConfigurationModal::OnClickControls);
    t.Operation("OnToggleChanged", &ConfigurationModal::OnToggleChanged);
    // A second name for the same handler: both names flip the full-screen setting.
    t.Operation("DoubleClickChangeFullscreen", &ConfigurationModal::OnToggleChanged);
    t.Operation("OnClickResLeft", &ConfigurationModal::OnClickResLeft);
    t.Operation("OnClickResRight", &ConfigurationModal::OnClickResRight);
    t.Operation("Close", &ConfigurationModal::Close);
    t.Operation("EndFadeIn", &ConfigurationModal::EndFadeIn);
}

ConfigurationModal* ConfigurationModal::Create() { return InstantiateTemplate<ConfigurationModal>(TemplatePath); }

void ConfigurationModal::Awake() {
    gameObject()->SetName(ObjectName);
    // On the stack before anything else is set up, so the back key already has its handler here.
    WindowStack::Open(this, Engine::Bind(this, &ConfigurationModal::OnClickBack));
    ShowDialogMode();
    // Used when no LanguageIndex is stored yet: a current language of "de" gives 3. Once a
    // position is stored, that one wins.
    const int deviceIndex = IndexOfCode(Tools::GetPrefGlobalString(PrefsKeys::CurrentLanguage, LocalizationManager::GetDefaultLang()));
    if (MenuController* menu = MenuController::Instance()) menu->HideLoading();
    index = Tools::GetPrefGlobalInt(PrefsKeys::LanguageIndex, deviceIndex);
    // A stored index outside the table (a newer or damaged save) means English.
    if (index < 0 || index >= kLanguageCount) {
        index = 0;
        Tools::SetPrefGlobalInt(PrefsKeys::LanguageIndex, 0);
        UpdateLanguage();
        // UpdateLanguage has then started loading the Settings scene, so filling in this window
        // further would be pointless.
        if (closed_) return;
    }
    ShowLanguage();
    SetPair(fullscreen, fullscreenShadow, Tools::GetString(Tools::GetPrefGlobalBool(PrefsKeys::FullScreen, true) ? "yes" : "no"));
    // There is no window layout to size; the terminal counts as a desktop, so the controls show.
    if (resolutionContainer) resolutionContainer->SetActive(false);
    if (fullscreenContainer) fullscreenContainer->SetActive(false);
    // A layout without the voices container gets its back button moved to a fixed place within its
    // parent.
    if (!volumeVoicesContainer && backButton) {
        backButton->transform().localPosition.x = 0.0f;
        backButton->transform().localPosition.y = 28.0f;
    }
}

// The values are set without notifying, so filling the sliders does not run the change handlers,
// which would write the prefs and set the volumes again. A volume not stored yet counts as full.
void ConfigurationModal::Start() {
    if (sliderMusic) sliderMusic->SetValueWithoutNotify(Tools::GetPrefGlobalFloat(PrefsKeys::VolumeMusic, 1.0f));
    if (sliderSfx) sliderSfx->SetValueWithoutNotify(Tools::GetPrefGlobalFloat(PrefsKeys::VolumeSfx, 1.0f));
    if (sliderVoices) sliderVoices->SetValueWithoutNotify(Tools::GetPrefGlobalFloat(PrefsKeys::VolumeVoices, 1.0f));
}

// The first parameter has no name because no speed is used. The callback is kept for Close, which
// runs it last.
void ConfigurationModal::Show(float, Action pCloseCallback) {
    closeCallback = std::move(pCloseCallback);
    Engine::Input::SetMultiTouchEnabled(false);
    WindowStack::Open(this, Engine::Bind(this, &ConfigurationModal::OnClickBack));
    if (auto* panel = gameObject()->Find("Panel"))
        if (auto* image = panel->GetComponent<Engine::Image>()) image->color.a = 0.5f;
}

void ConfigurationModal::Show(float speed, bool pAvoidClose) {
    // A time scale of zero holds the game still while the settings are open.
    Engine::Time::SetTimeScale(0.0f);
    avoidClose = pAvoidClose;
    // The empty Action selects the overload with the callback; a bool here would call this same
    // method again. With it, Close has nothing to call.
    Show(speed, Action{});
}

// With a width of 1000 the content lands at 500 - 250 = 250. MakeRoom also shows the banner, which
// Close hides again.
void ConfigurationModal::ConfigureForExit() { BannerLayout::MakeRoom(gameObject(), width); }

void ConfigurationModal::OnClickLangLeft() { StepLanguage(-1); }
void ConfigurationModal::OnClickLangRight() { StepLanguage(1); }

void ConfigurationModal::StepLanguage(int by) {
    Click();
    // Wraps at both ends, also for the negative remainder: from 0 a step left gives -1, then 13,
    // the last language; from 13 a step right gives 14, then 0.
    index = ((index + by) % kLanguageCount + kLanguageCount) % kLanguageCount;
    UpdateLanguage();
}

// Position and code are both stored before the texts are loaded again, so a window made afterwards
// reads the new choice in Awake.
void ConfigurationModal::UpdateLanguage() {
    Tools::SetPrefGlobalInt(PrefsKeys::LanguageIndex, index);
    ShowLanguage();
    Tools::SetPrefGlobalString(PrefsKeys::CurrentLanguage, Languages[index].code);
    if (avoidClose) {
        LocalizationManager::ReloadLocalizedText();
        // Set before the scene is loaded, so a tap on back or on the controls in the meantime does
        // nothing.
        closed_ = true;
        Engine::SceneManager::LoadScene(Scenes::Settings);
        return;
    }
    // Over a mission the change applies in place: its texts and dialogs in the new language, the
    // game still paused, no scene left.
    LocalizationManager::Reload(Tools::GetCurrentMission());
    RefreshLocalizedTexts();
    // The dialog mode's words are written by this class from a key chosen by the setting, so they
    // are looked up again here.
    ShowDialogMode();
    ShowLanguage();
}

void ConfigurationModal::ShowLanguage() { SetPair(language, languageShadow, Languages[index].name); }

// FrozenDialogs true reads as manual, false as automatic; automatic is the default.
void ConfigurationModal::ShowDialogMode() {
    SetPair(dialogs, dialogsShadow,
            Tools::GetString(Tools::GetPrefGlobalBool(PrefsKeys::FrozenDialogs, false) ? "dialogs_manual" : "dialogs_automatic"));
}

void ConfigurationModal::OnDialogsChanged() {
    Click();
    // Stored before the text is shown, because ShowDialogMode reads the setting back from the
    // prefs.
    Tools::SetPrefGlobalBool(PrefsKeys::FrozenDialogs, !Tools::GetPrefGlobalBool(PrefsKeys::FrozenDialogs, false));
    ShowDialogMode();
}

// The level is stored even when there is no sounds manager to apply it to; Start reads it the next
// time the settings open.
void ConfigurationModal::OnMusicChanged(float value) {
    Tools::SetPrefGlobalFloat(PrefsKeys::VolumeMusic, value);
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->SetAllMusicVolume(value);
}

void ConfigurationModal::OnSfxChanged(float value) {
    Tools::SetPrefGlobalFloat(PrefsKeys::VolumeSfx, value);
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->SetAllFxVolume(value);
}

// Voices take the level at their next play.
void ConfigurationModal::OnVoicesChanged(float value) { Tools::SetPrefGlobalFloat(PrefsKeys::VolumeVoices, value); }

void ConfigurationModal::OnClickCredits() {
    // Over a mission there is no way to the credits: it would leave the mission without its clean-up.
    if (!avoidClose) return;
    Click();
    closed_ = true;
    Engine::SceneManager::LoadScene(Scenes::Credits);
}

void ConfigurationModal::BackToMenu() {
    if (closed_) return;
    // With closed_ set, Close would return early, so the mission path below calls DestroyModal
    // directly. closeCallback is therefore not run on this way out.
    closed_ = true;
    if (!avoidClose) {
        // Over a mission, the menu is reached the way the pause window leaves.
        DestroyModal();
        PauseModal::LeaveMission(Scenes::Menu);
        return;
    }
    Click();
    Engine::SceneManager::LoadScene(Scenes::Menu);
}

void ConfigurationModal::OnClickBack() {
    Click();
    Back();
}

void ConfigurationModal::OnClickBackSilence() { Back(); }

// A tap beside the controls closes the window over a mission; on the settings screen it does
// nothing.
void ConfigurationModal::OnClickPanel() {
    if (!avoidClose) Back();
}

void ConfigurationModal::Back() {
    if (closed_) return;
    // The settings screen has no game behind it to return to, so it leaves by loading the menu.
    if (avoidClose) {
        closed_ = true;
        Engine::SceneManager::LoadScene(Scenes::Menu);
        return;
    }
    // The window leaves the stack and gives up its name before the pause window is asked for.
    // closeCallback, if there is one, also runs in here, ahead of the pause.
    Close();
    // Straight to the pause, whatever the HUD's pause button would refuse now; should no pause
    // window come, the pause ends, so the game is never left stopped with nothing open.
    GameController::Instance()->ShowPauseModal();
    if (!Engine::GameObject::FindGlobal(PauseModal::ObjectName)) {
        Engine::Time::SetTimeScale(1.0f);
        if (SoundsManager* sounds = SoundsManager::Instance()) sounds->ResumeAllAudios();
    }
}

void ConfigurationModal::Close() {
    // Comes before the check below, so the banner is hidden even when the window itself stays.
    AdsManager::Instance()->HideBanner();
    if (avoidClose || closed_) return;
    // Set before the callback runs, so a callback that calls Close again finds it already done.
    closed_ = true;
    DestroyModal();
    // Undoes what Show switched off.
    Engine::Input::SetMultiTouchEnabled(true);
    if (closeCallback) closeCallback();
}

// The shared last step for Close, BackToMenu and OnClickControls. It does not look at closed_ or
// set it; the callers do both beforehand, so it runs once per window.
void ConfigurationModal::DestroyModal() {
    WindowStack::Close(this);
    // Renamed at once: whoever looks for an open settings window no longer finds this one.
    gameObject()->SetName("ConfigurationModal(Closed)");
    Engine::Destroy(gameObject());
}

void ConfigurationModal::OnClickControls() {
    if (closed_) return;
    Click();
    // The new window is made first and this one goes afterwards, so a failed creation changes
    // nothing.
    ControlsUIModal* controls = ControlsUIModal::Create();
    if (!controls) return;  // the settings stay, so the game is never left without a window
    closed_ = true;
    DestroyModal();
    // Tells the controls window whether a mission lies behind it; it has to be set before Show.
    controls->gameplay = !avoidClose;
    controls->Show();
}

// Stores the opposite setting and shows it. With nothing stored full screen counts as on, so the
// first tap gives "no".
void ConfigurationModal::OnToggleChanged() {
    Click();
    const bool on = !Tools::GetPrefGlobalBool(PrefsKeys::FullScreen, true);
    Tools::SetPrefGlobalBool(PrefsKeys::FullScreen, on);
    SetPair(fullscreen, fullscreenShadow, Tools::GetString(on ? "yes" : "no"));
}

void ConfigurationModal::StepResolution(int by) {
    if (resolutionsStr.empty()) return;  // no window layout: nothing to choose from
    Click();
    const int count = static_cast<int>(resolutionsStr.size());
    // Wraps like the language choice: with 3 entries, a step left from 0 gives 2. The empty list
    // was turned away above, since a count of 0 would divide by zero.
    indexRes = ((indexRes + by) % count + count) % count;
    // The resolution is stored as its text, not its position, so the list's order does not matter
    // to the save.
    Tools::SetPrefGlobalString(PrefsKeys::Resolution, resolutionsStr[indexRes]);
    SetPair(resolution, resolutionShadow, resolutionsStr[indexRes]);
}
