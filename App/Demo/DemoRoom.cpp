/*
 * Runs a small scene whose operations report through one status text. Describe registers the
 * fields and operations by name, and OpenDoorLater reaches ShowDoor by such a name after a delay.
 * The status, door and chime references may be unset, in which case that effect is skipped.
 */
#include "App/Demo/DemoRoom.h"

#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Engine/TypeRegistry.h"

namespace App {

ENGINE_REGISTER_COMPONENT(DemoRoom);

void DemoRoom::Describe(Engine::TypeInfo& t) {
    t.Field("status", &DemoRoom::status);
    t.Field("door", &DemoRoom::door);
    t.Field("chime", &DemoRoom::chime);
    t.Field("nextScene", &DemoRoom::nextScene);
    t.Operation("Greet", &DemoRoom::Greet);
    t.Operation("Countdown", &DemoRoom::Countdown);
    t.Operation("OpenDoorLater", &DemoRoom::OpenDoorLater);
    t.Operation("ShowDoor", &DemoRoom::ShowDoor);
    t.Operation("Leave", &DemoRoom::Leave);
}

void DemoRoom::Say(const std::string& text) {
    if (status) status->text = text;
}

void DemoRoom::Start() {
    // A text already set in the scene is kept.
    if (status && status->text.empty()) Say("Welcome. Press a button.");
}

void DemoRoom::Greet() {
    Say("Hello there.");
    if (chime) chime->Play();
}

// Shows 3, 2 and 1 for a second each, suspending between them, so "Lift-off." comes after three
// seconds.
Engine::Routine DemoRoom::Countdown() {
    for (int i = 3; i > 0; --i) {
        Say("Counting down: " + std::to_string(i));
        co_await Engine::WaitForSeconds(1.0f);
    }
    Say("Lift-off.");
}

void DemoRoom::OpenDoorLater() {
    Say("The door will open in two seconds.");
    // The string must stay in step with the method's name.
    Invoke("ShowDoor", 2.0f);
}

void DemoRoom::ShowDoor() {
    if (door) door->SetActive(true);
    Say("The door is open.");
}

void DemoRoom::Leave() { Engine::SceneManager::LoadScene(nextScene); }

}  // namespace App
