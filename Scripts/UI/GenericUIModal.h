#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Button.h"
#include "Engine/Color.h"
#include "Engine/Ref.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/WindowStack.h"

// The message window: a title, a body and up to two buttons with callbacks. Also drives the
// fixed-text windows built from templates of their own (the coming-soon window).
class GenericUIModal : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* TemplatePath = "Prefabs/Common/GenericUIModal";

    static void Describe(Engine::TypeInfo& t);
    // Instantiates the general window; null (logged) when the template is unusable.
    static GenericUIModal* Create();

    static inline const WindowShowing<GenericUIModal> Showing{};  // one is on the window stack

    Engine::Ref<Engine::Text> body, bodyShadow, title, titleShadow;
    Engine::Ref<Engine::Text> butPositiveText, butPositiveTextShadow, butNegativeText, butNegativeTextShadow;
    Action possitiveCallback, negativeCallback;
    Engine::Ref<Engine::Button> buttonPos, buttonNeg;
    Engine::Color redcolor;
    float width = 1920.0f;  // the window's own rect width, in UI units

    void Awake() override;

    // Labels "yes" and "no", localised; no negative callback.
    void Show(const std::string& pTitle, const std::string& pBody, Action posCallback);
    // An absent label shows no text. With no callback at all the window is a one-button notice.
    void Show(const std::string& pTitle, const std::string& pBody, const std::optional<std::string>& pButTextPositive,
              const std::optional<std::string>& pButTextNegative, Action posCallback, Action negCallback);
    // Callbacks only, for the windows whose texts are fixed; does not mark the window open.
    void Show(Action posCallback, Action negCallback);
    void CenterPosbutton();
    void ChangeButtonRightName();
    void OnClickPositive();
    void OnClickNegative();
    void Close();
    void Destroy();
    void ButtonPointerEnter(Engine::Text* text);
    void ButtonPointerExit(Engine::Text* text);
    void ConfigureForExit();
    void ClickMoreSeasonsLink();

    // "#RRGGBB" or "#RRGGBBAA"; none for anything else.
    static std::optional<Engine::Color> ParseHtmlColor(const std::string& text);

private:
    // The label of a button by its field name, for bindings that name one ("butPositiveText").
    Engine::Text* LabelNamed(const std::string& field) const;
    void PointerEnterNamed(const std::string& field) { ButtonPointerEnter(LabelNamed(field)); }
    void PointerExitNamed(const std::string& field) { ButtonPointerExit(LabelNamed(field)); }
};
