#pragma once

#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/Image.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/WindowStack.h"

// The controls picture, opened from the settings. Back returns to the settings: over a mission
// to a new settings window with the game still stopped, else to the "Settings" scene.
class ControlsUIModal : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* TemplatePath = "Prefabs/Common/ControlsUIModal";
    static constexpr const char* ObjectName = "ControlsUIModal";

    static void Describe(Engine::TypeInfo& t);
    static ControlsUIModal* Create();

    static inline const WindowShowing<ControlsUIModal> Showing{};

    bool gameplay = false;
    Action closeCallback;  // kept for the opener; nothing runs it
    Engine::Ref<Engine::Image> panel;

    void Awake() override;
    void Show() { Show(0.0f, Action{}); }
    void Show(float speed) { Show(speed, Action{}); }
    void Show(float speed, Action pCloseCallback);
    void Close();
    void Destroy();
    void ClickBack();

private:
    bool closed_ = false;
};
