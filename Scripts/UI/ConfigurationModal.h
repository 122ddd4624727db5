#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Dropdown.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Slider.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/WindowStack.h"

// The settings: language, the three volumes, the dialog mode, the way to the controls and the
// credits. Two forms: in the "Settings" scene (`avoidClose` set: back goes to the menu) and the
// window "Prefabs/Common/SimpleConfigurationModal" over a paused mission (back reopens the
// pause; a language change applies in place, so the mission goes on where it was).
class ConfigurationModal : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* TemplatePath = "Prefabs/Common/SimpleConfigurationModal";
    static constexpr const char* ObjectName = "ConfigurationModal";

    struct Language {
        const char* name;
        const char* code;
    };
    static const std::array<Language, 14> Languages;
    // The table's index of a language code, 0 for any code it lacks.
    static int IndexOfCode(const std::string& code);

    static void Describe(Engine::TypeInfo& t);
    static ConfigurationModal* Create();

    static inline const WindowShowing<ConfigurationModal> Showing{};

    Engine::Ref<Engine::Slider> sliderMusic, sliderSfx, sliderVoices;
    Engine::Ref<Engine::Text> language, languageShadow, dialogs, dialogsShadow;
    Engine::Ref<Engine::Text> fullscreen, fullscreenShadow, resolution, resolutionShadow;
    Engine::Ref<Engine::GameObject> resolutionContainer, fullscreenContainer, volumeVoicesContainer, languageContainer,
        dialogsContainer, controlsButton, backButton;
    Engine::Ref<Engine::Dropdown> dropdown;
    Action closeCallback;
    int index = 0;
    bool avoidClose = false;
    std::vector<std::string> resolutionsStr;
    int indexRes = 0;
    std::string DEFAULT_RES;
    float width = 1920.0f;  // the window's own rect width, in UI units

    void Awake() override;
    void Start() override;

    void Show() { Show(0.0f, Action{}); }
    void Show(float speed) { Show(speed, Action{}); }
    void Show(float speed, Action pCloseCallback);
    void Show(float speed, bool pAvoidClose);
    void ConfigureForExit();

    void OnClickLangLeft();
    void OnClickLangRight();
    void OnDialogsChanged();
    void OnMusicChanged(float value);
    void OnSfxChanged(float value);
    void OnVoicesChanged(float value);
    void OnClickCredits();
    void BackToMenu();
    void OnClickBack();
    void OnClickBackSilence();
    void OnClickPanel();
    void OnClickControls();
    void OnToggleChanged();
    void OnClickResLeft() { StepResolution(-1); }
    void OnClickResRight() { StepResolution(1); }
    void Close();
    void DestroyModal();
    void EndFadeIn() {}

private:
    void Back();
    void StepLanguage(int by);
    void UpdateLanguage();
    void ShowLanguage();
    void ShowDialogMode();
    void StepResolution(int by);
    bool closed_ = false;
};
