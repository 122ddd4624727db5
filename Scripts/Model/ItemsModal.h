#pragma once

#include <functional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Button.h"
#include "Engine/Color.h"
#include "Engine/Image.h"
#include "Engine/Ref.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/WindowStack.h"

// The item window: the item's picture, its name, its description and two buttons. It lives from
// Show until its close, and names its object "ItemsModal" so that others find it.
class ItemsModal : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* ObjectName = "ItemsModal";

    static void Describe(Engine::TypeInfo& t);

    static inline const WindowShowing<ItemsModal> Showing{};  // one is on the window stack

    Engine::Ref<Engine::Text> body, bodyShadow, title, titleShadow;
    Engine::Ref<Engine::Text> butPositiveText, butPositiveTextShadow, butNegativeText, butNegativeTextShadow;
    Action possitiveCallback, negativeCallback;
    Engine::Ref<Engine::Button> buttonPos, buttonNeg;
    Engine::Ref<Engine::Image> itemIcon;
    Engine::Color redcolor;

    void Awake() override;

    void Show(const std::string& item, const std::string& pTitle, const std::string& pBody,
              const std::string& pButTextPositive, const std::string& pButTextNegative, Action posCallback,
              Action negCallback);
    // Labels "Yes" and "No", localised; no negative callback.
    void Show(const std::string& item, const std::string& pTitle, const std::string& pBody, Action posCallback);
    void OnClickPositive();
    // With a negative callback only the callback runs: it closes the window itself.
    void OnClickNegative();
    void ButtonPointerEnter(Engine::Text* text);
    void ButtonPointerExit(Engine::Text* text);
    void Close();

private:
    void Destroy();
    Engine::Text* LabelNamed(const std::string& field) const;
    void PointerEnterNamed(const std::string& field) { ButtonPointerEnter(LabelNamed(field)); }
    void PointerExitNamed(const std::string& field) { ButtonPointerExit(LabelNamed(field)); }
};
