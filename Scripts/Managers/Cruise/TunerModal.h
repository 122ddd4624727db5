#pragma once

#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/WindowStack.h"

// The Cruise's radio-tuner window. For now the window itself: its lamps and needle at rest, the
// way it opens below the recorder, and its close; the tuning comes with the Cruise's rooms.
class TunerModal : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* ObjectName = "TunerModal";
    static constexpr float kNeedleRest = 8.0f;  // degrees

    static void Describe(Engine::TypeInfo& t);

    static inline const WindowShowing<TunerModal> Showing{};  // one is on the window stack

    Engine::Ref<Engine::GameObject> content;
    Engine::Ref<Engine::GameObject> redLight;
    Engine::Ref<Engine::GameObject> greenLight;
    Engine::Ref<Engine::GameObject> needle;

    void Awake() override;
    // The callback is not used.
    void Show(Action callback);
    // Smaller and lower, so that it shows below the recorder.
    void MoveTunerDown();
    void Close();
};
