/*
 * Turns the switch position and a press of the red button into flags, then loads the cannon room,
 * where the shot is played. The position is held in index and saved at each step, so it is still
 * there on the next visit. ClickButton decides hit or miss here and records it before the scene
 * changes. Once ShootCanon is set, switch and button no longer react.
 */
#include "Scripts/Managers/AmusementPark/AmusementParkCanonZoomManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Model/Achievements.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(AmusementParkCanonZoomManager);

namespace {

// A firing from a wrong position happened; the restart keeps it.
constexpr const char* kCannonTestFlight = "CannonTestFlight";

}  // namespace

void AmusementParkCanonZoomManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<AmusementParkManager>();
    t.Field("switches", &AmusementParkCanonZoomManager::switches);
    t.Field("redButton", &AmusementParkCanonZoomManager::redButton);
    t.Field("redButtonPressed", &AmusementParkCanonZoomManager::redButtonPressed);
    t.Operation("ClickSwitchLeft", &AmusementParkCanonZoomManager::ClickSwitchLeft);
    t.Operation("ClickSwitchRight", &AmusementParkCanonZoomManager::ClickSwitchRight);
    t.Operation("ClickLabels", &AmusementParkCanonZoomManager::ClickLabels);
    t.Operation("ClickButton", &AmusementParkCanonZoomManager::ClickButton);
    t.Operation("Exit", &AmusementParkCanonZoomManager::Exit);
}

void AmusementParkCanonZoomManager::RestoreSceneState() {
    if (Engine::GameObject* pressed = redButtonPressed.Get()) pressed->SetActive(false);
    index = Tools::GetPrefIntInRange(Keys::CurrentSwitchIndex, 1, 6, 6);
    UpdateSwitches();
}

// Picks the switch image by finding the position's digit in the object name: at 3, a name with "3"
// is shown and the others are hidden. Each name must therefore hold no second digit from 1 to 6.
void AmusementParkCanonZoomManager::UpdateSwitches() {
    const std::string digit = std::to_string(index);
    for (const auto& ref : switches)
        if (Engine::GameObject* s = ref.Get()) s->SetActive(s->name().find(digit) != std::string::npos);
}

void AmusementParkCanonZoomManager::Store() {
    Tools::SetPrefInt(Keys::CurrentSwitchIndex, index);
    UpdateSwitches();
}

void AmusementParkCanonZoomManager::ClickSwitchRight() {
    // The switch stops at its ends instead of wrapping, without a sound or a save. It also stays
    // put once a shot is set, so the position still matches the recorded outcome.
    if (index >= 6 || Flag(Keys::ShootCanon)) return;
    Play(SoundFx::Switch1);
    ++index;
    Store();
}

void AmusementParkCanonZoomManager::ClickSwitchLeft() {
    if (index <= 1 || Flag(Keys::ShootCanon)) return;
    Play(SoundFx::Switch2);
    --index;
    Store();
}

void AmusementParkCanonZoomManager::ClickLabels() { Shout("cannon.controller.pos." + std::to_string(index)); }

void AmusementParkCanonZoomManager::ClickButton() {
    // Once the shot is set the panel waits for the cannon room: a second press would fire again.
    if (Flag(Keys::ShootCanon)) return;
    if (!Flag(Keys::BodyInCannon)) {
        StartRoutine(ButtonEffect());
        return Shout("cannon.shoot.no.body");
    }
    // Without the weight one blind shot is allowed, and only from a wrong position. A first press
    // at 5 fires and sets CannonTestFlight, a second at 5 is refused, and position 3 is refused
    // from the start.
    if (!Flag(Keys::BodyWeightFound) && (Flag(kCannonTestFlight) || index == LandingPosition))
        return Shout("figure.out.weight");
    StartRoutine(ButtonEffect());
    if (index == LandingPosition) {
        SetProgressFlag(Keys::BodyInPad, 2.0f);
    } else {
        SetFlag(kCannonTestFlight, true);
        // After the win a wrong position loses nothing: the body flies all the same.
        if (!Flag(PrefsKeys::Success)) {
            // BodyLanded in the cannon room reads Lost to choose the crash, so it must be stored
            // before the scene loads.
            Tools::SetPrefString(PrefsKeys::LostKey, "mission.lost.1");
            SetFlag(PrefsKeys::Lost, true);
        }
    }
    // Recorded for hits and misses alike, ahead of the achievement update: a shot from 3 sets
    // "AirportCannon3".
    Tools::SetPrefGlobalBool("AirportCannon" + std::to_string(index), true);
    Achievements::UpdateCanon();
    // The cannon room fires on this flag during its restore and clears it there.
    SetFlag(Keys::ShootCanon, true);
    Tools::LoadScene(Scenes::AmusementParkCanon);
}

Engine::Routine AmusementParkCanonZoomManager::ButtonEffect() {
    if (Engine::GameObject* b = redButton.Get()) b->SetActive(false);
    if (Engine::GameObject* p = redButtonPressed.Get()) p->SetActive(true);
    Play(SoundFx::BigButton);
    co_await Engine::WaitForSeconds(0.2f);
    if (Engine::GameObject* b = redButton.Get()) b->SetActive(true);
    if (Engine::GameObject* p = redButtonPressed.Get()) p->SetActive(false);
}

void AmusementParkCanonZoomManager::Exit() {
    // The firing itself needs the way back to the cannon; only without one does a loss finish here.
    if (!Flag(Keys::ShootCanon) && FinishIfLost()) return;
    Tools::LoadScene(Scenes::AmusementParkCanon);
}
