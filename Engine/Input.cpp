#include "Engine/Input.h"

#include "Engine/InputState.h"
#include "Engine/World.h"

namespace Engine {

bool Input::GetKey(KeyCode key) { return World::Current().input().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return World::Current().input().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return World::Current().input().GetKeyUp(key); }
bool Input::anyKeyDown() { return World::Current().input().anyKeyDown(); }
Vector2 Input::mousePosition() { return World::Current().input().mousePosition; }
bool Input::multiTouchEnabled() { return World::Current().input().multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) { World::Current().input().multiTouchEnabled = enabled; }

}  // namespace Engine
