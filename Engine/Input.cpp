/*
 * Each call looks up the current World anew and passes to its InputState, so no input is stored
 * here and the answers are those of the frame that World last began.
 */
#include "Engine/Input.h"

#include <string>

#include "Engine/Debug.h"
#include "Engine/InputState.h"
#include "Engine/World.h"

namespace Engine {

bool Input::GetKey(KeyCode key) { return World::Current().input().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return World::Current().input().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return World::Current().input().GetKeyUp(key); }
bool Input::anyKeyDown() { return World::Current().input().anyKeyDown(); }
Vector2 Input::mousePosition() { return World::Current().input().mousePosition; }
int Input::touchCount() { return static_cast<int>(World::Current().input().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = World::Current().input().touches();
    // The sign is tested first: cast to size_t, an index of -1 would turn into a huge one.
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Debug::LogError("Input::GetTouch: no touch " + std::to_string(index) + " (touch count " +
                        std::to_string(touches.size()) + ")");
        return {};
    }
    // Handed out by value, so the caller's copy stays as it is when the next frame changes the
    // list.
    return touches[static_cast<size_t>(index)];
}

bool Input::multiTouchEnabled() { return World::Current().input().multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) { World::Current().input().multiTouchEnabled = enabled; }

}  // namespace Engine
