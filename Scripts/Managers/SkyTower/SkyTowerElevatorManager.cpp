/*
 * Drives the lift panel: a floor button either travels, answers with a line, loses the mission or,
 * for the locked sixth floor, opens a keypad. A full code goes through delayed steps that either
 * unlock the floor and travel or show the refusal and ask again. pending_ blocks floors, digits,
 * closing and going back while a trip or a code check is under way. cameFromScene tells whether
 * the chosen floor is the one the lift already stands at.
 */
#include "Scripts/Managers/SkyTower/SkyTowerElevatorManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/SkyTower.h"
#include "Scripts/Constants/Prefs/PrefsKeysSkyTower.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/UI/GenericUIModal.h"
#include "Scripts/Utils/ToUpperCase.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(SkyTowerElevatorManager);

namespace {

using P = PrefsKeysSkyTower;

}  // namespace

void SkyTowerElevatorManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<SkyTowerRoom>();
    t.Field("displayText", &SkyTowerElevatorManager::displayText);
    t.Field("displayTextDenied", &SkyTowerElevatorManager::displayTextDenied);
    t.Field("greenButtonOn", &SkyTowerElevatorManager::greenButtonOn);
    t.Field("lobbyRed", &SkyTowerElevatorManager::lobbyRed);
    t.Field("skyTowerRed", &SkyTowerElevatorManager::skyTowerRed);
    t.Field("redLight", &SkyTowerElevatorManager::redLight);
    t.Operation("ClickFloor", &SkyTowerElevatorManager::ClickFloor);
    t.Operation("ClickPad", &SkyTowerElevatorManager::ClickPad);
    t.Operation("ClickBack", &SkyTowerElevatorManager::ClickBack);
    t.Operation("ClickService", &SkyTowerElevatorManager::ClickService);
    t.Operation("ShowDelayedOk", &SkyTowerElevatorManager::ShowDelayedOk);
    t.Operation("ShowDelayedInvalid", &SkyTowerElevatorManager::ShowDelayedInvalid);
    t.Operation("ShowDelayedCode", &SkyTowerElevatorManager::ShowDelayedCode);
    t.Operation("CloseKeypad", &SkyTowerElevatorManager::CloseKeypad);
}

void SkyTowerElevatorManager::Start() {
    SetProgressFlag(P::ElevatorDiscovered, 1.0f);
    gridManager = HUD::Instance()->gridManager;
    RestoreSceneState();
    // Without a stored origin, the lift counts as standing at the entrance; ClickBack returns to
    // this scene.
    cameFromScene = Tools::GetPrefString(P::CameToElevatorFromScene, Scenes::SkyTowerEntrance);
    for (auto* light : {&greenButtonOn, &lobbyRed, &skyTowerRed, &redLight})
        if (*light) (*light)->SetActive(false);
}

void SkyTowerElevatorManager::OnDestroy() {
    // The keypad may still be open when the scene goes, so its window is taken off the stack here
    // too.
    WindowStack::Close(this);
    SkyTowerRoom::OnDestroy();
}

void SkyTowerElevatorManager::SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) t->text = value;
}

void SkyTowerElevatorManager::Effect(const Engine::Ref<Engine::GameObject>& button) { StartRoutine(ButtonEffect(button)); }

// The button is taken by value: the routine outlives the call, and a reference could dangle after
// the wait. It is tested again afterwards because the object may have gone in those 0.2 seconds.
Engine::Routine SkyTowerElevatorManager::ButtonEffect(Engine::Ref<Engine::GameObject> button) {
    if (button) button->SetActive(true);
    co_await Engine::WaitForSeconds(0.2f);
    if (button) button->SetActive(false);
}

void SkyTowerElevatorManager::Move(const char* scene, bool sameFloor) {
    // Set before loading, so further taps can't start a second trip. Choosing the current floor
    // plays just the door, with no ride.
    pending_ = true;
    LoadScene(scene, sameFloor ? SoundFx::ElevatorDoor : SoundFx::Elevator);
}

void SkyTowerElevatorManager::ClickFloor(int val) {
    if (pending_) return;
    const bool mameluke = Held(SkyTower::Mameluke);
    switch (val) {
        case 1:
            if (mameluke) return Shout("cant.go.to.lobby.mameluke");
            // The light and the number change only for a real ride; from the entrance itself,
            // button 1 just opens the door.
            if (cameFromScene != Scenes::SkyTowerEntrance) {
                Effect(lobbyRed);
                SetText(displayText, "1");
            }
            return Move(Scenes::SkyTowerEntrance, cameFromScene == Scenes::SkyTowerEntrance);
        case 2:
        case 4: return Shout("elevator.hit.office");
        case 5:
            // Bringing the Mameluke up to the attendant is loss 4, unless the doctored water has
            // been used.
            if (mameluke && !Flag(P::DoctoredWaterUsed)) return LoseNow(4);
            if (cameFromScene != Scenes::SkyTowerBungee) {
                SetText(displayText, "5");
                Effect(skyTowerRed);
            }
            return Move(Scenes::SkyTowerBungee, cameFromScene == Scenes::SkyTowerBungee);
        case 6:
            if (cameFromScene != Scenes::SkyTowerBathroom) Effect(greenButtonOn);
            // Once unlocked, the floor is an ordinary trip and the keypad is skipped.
            if (Flag(P::BathroomUnlocked)) return Move(Scenes::SkyTowerBathroom, cameFromScene == Scenes::SkyTowerBathroom);
            // The code starts on an empty display, whatever floor it showed.
            SetText(displayText, "");
            SetText(displayTextDenied, Tools::GetString("EnterCode"));
            // ClickPad needs both switches; until they are on, digits answer "keypad.disabled".
            codeModeOn = keypadEnabled = true;
            WindowStack::Open(this, Engine::Bind(this, &SkyTowerElevatorManager::CloseKeypad));
            SoundsManager::PlayEffect(SoundFx::Beep);
            return;
        default: Shout("elevator.hit.sauna");
    }
}

void SkyTowerElevatorManager::CloseKeypad() {
    // Keeps the window open during a check, as the delayed steps still write to its displays.
    if (pending_) return;
    codeModeOn = keypadEnabled = false;
    SetText(displayText, "");
    SetText(displayTextDenied, "");
    WindowStack::Close(this);
}

void SkyTowerElevatorManager::ClickPad(int val) {
    if (!codeModeOn || !keypadEnabled) return Shout("keypad.disabled");
    if (pending_) return;
    std::string shown = displayText ? displayText->text : std::string();
    // The display text itself is the entry buffer, so four characters mean a full code.
    if (shown.size() >= 4) return;
    if (!Flag(P::ElevatorCodeGiven)) return Shout("dont.know.code");
    // The first digit clears the prompt; other messages on that display are left alone.
    if (displayTextDenied && displayTextDenied->text == Tools::GetString("EnterCode")) SetText(displayTextDenied, "");
    shown += std::to_string(val);
    SetText(displayText, shown);
    // With "12" shown, tapping 3 gives "123" and stops here; one more digit reaches the check.
    if (shown.size() < 4) return;
    // Holds input until the result is shown. A wrong code frees it in ShowDelayedCode, 0.25 + 0.75
    // = 1 second later; a right one goes on to the trip.
    pending_ = true;
    if (shown == CorrectAnswer) {
        SoundsManager::PlayEffect(SoundFx::AccessOk);
        SetText(displayTextDenied, ToUpperCase::Upper(Tools::GetString("AccessGranted")));
        Invoke("ShowDelayedOk", 0.25f);
    } else {
        Invoke("ShowDelayedInvalid", 0.25f);
    }
}

void SkyTowerElevatorManager::ShowDelayedOk() {
    // Stored before leaving, so the code is asked for once.
    SetFlag(P::BathroomUnlocked, true);
    WindowStack::Close(this);
    LoadScene(Scenes::SkyTowerBathroom, SoundFx::Elevator);
}

void SkyTowerElevatorManager::ShowDelayedInvalid() {
    SetText(displayTextDenied, ToUpperCase::Upper(Tools::GetString("AccessDenied")));
    // Emptying the buffer lets the next attempt start from the first digit; keypad mode stays on.
    SetText(displayText, "");
    SoundsManager::PlayEffect(SoundFx::AccessError);
    Effect(redLight);
    Invoke("ShowDelayedCode", 0.75f);
}

void SkyTowerElevatorManager::ShowDelayedCode() {
    pending_ = false;
    SetText(displayTextDenied, Tools::GetString("EnterCode"));
}

void SkyTowerElevatorManager::ClickBack() {
    if (pending_) return;
    pending_ = true;
    LoadScene(cameFromScene, SoundFx::ElevatorDoor);
}

void SkyTowerElevatorManager::ClickService() {
    if (GenericUIModal* modal = GenericUIModal::Create())
        modal->Show(Tools::GetString("elevator_service_title"), Tools::GetString("elevator_service_body"), std::nullopt,
                    std::nullopt, {}, {});
}

// No item has a use in the lift, so every pair fails.
void SkyTowerElevatorManager::DoCombination(GridItem*, Interactable*) { CombinationFailed(); }
