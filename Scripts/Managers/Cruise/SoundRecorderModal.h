#pragma once

#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/WindowStack.h"

// The Cruise's tape-recorder window, opened from the inventory. For now the window itself: it
// opens, makes room for the tuner and closes; the tapes come with the Cruise's rooms.
class SoundRecorderModal : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* ObjectName = "SoundRecorderModal";

    static void Describe(Engine::TypeInfo& t);

    static inline const WindowShowing<SoundRecorderModal> Showing{};  // one is on the window stack

    Engine::Ref<Engine::GameObject> content;  // the recorder itself, above the backdrop "Panel"

    void Awake() override;
    // The callback is not used.
    void Show(Action callback);
    // Up to the local height 115, leaving room for the tuner below.
    void MoveUp();
    void Close();
};
