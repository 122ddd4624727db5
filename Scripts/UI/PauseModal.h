#pragma once

#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

// The pause window over a mission: while it is up the back button hides, multi-touch is off and
// it is on the window stack; its close button runs the close callback (the game controller's
// end of pause). Its settings and the way out of the mission come with the front end.
class PauseModal : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* TemplatePath = "Prefabs/Common/PauseModal";
    static constexpr const char* ObjectName = "PauseModal";

    static void Describe(Engine::TypeInfo& t);
    // Instantiates the window; null (logged) when the template is unusable.
    static PauseModal* Create();

    bool showing = false;

    void Awake() override;
    void Show(Action pCloseCallback);
    // Once per window: a second close (the button and the pause key in one frame) does nothing.
    void Close();

private:
    Action closeCallback_;
    bool closed_ = false;
};
