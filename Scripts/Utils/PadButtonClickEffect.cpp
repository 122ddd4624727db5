/*
 * Gives a keypad button its pressed look and key sounds as the pointer goes down and up, and
 * invokes `callback` on release. The look is a separate object, found by a name built from `value`
 * under the global object "PadPressed".
 */
#include "Scripts/Utils/PadButtonClickEffect.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/SceneLoader.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(PadButtonClickEffect);

void PadButtonClickEffect::Describe(Engine::TypeInfo& t) {
    t.Field("callback", &PadButtonClickEffect::callback);
    t.Field("value", &PadButtonClickEffect::value);
    t.Field("active", &PadButtonClickEffect::active);
    t.Field("sound", &PadButtonClickEffect::sound);
}

// The values -2 and -1 have names of their own; any other is appended as it is, so 7 gives
// "KeyPad7". The result must match a child of "PadPressed".
std::string PadButtonClickEffect::PressedLookName() const {
    if (value == -2) return "KeyPadNum";
    if (value == -1) return "KeyPadAst";
    return "KeyPad" + std::to_string(value);
}

// This only turns `active` off, so a button set inactive in its template stays inactive. The
// preference is read once, at start.
void PadButtonClickEffect::Start() {
    // The Bank vault's keypad stays dead until the shredded papers are put together.
    if (Tools::GetCurrentMission() == Missions::Bank && SceneLoader::GetActiveScene() == Scenes::BankVaultPad &&
        !Tools::GetPrefBool(PrefsKeysBank::PaperPuzzleDone))
        active = false;
}

// Both objects are looked up again on each call, so no pointer is held between press and release.
void PadButtonClickEffect::ShowPressedLook(bool shown) const {
    // A keypad without pressed looks is allowed: nothing to show, nothing logged.
    Engine::GameObject* pad = Engine::GameObject::FindGlobal("PadPressed");
    if (Engine::GameObject* look = pad ? pad->Find(PressedLookName()) : nullptr) look->SetActive(shown);
}

void PadButtonClickEffect::OnPointerDown(Engine::PointerEventData&) {
    if (!active) return;
    if (sound) SoundsManager::PlayEffect(SoundFx::KeyDown);
    ShowPressedLook(true);
}

void PadButtonClickEffect::OnPointerUp(Engine::PointerEventData&) {
    if (active) {
        ShowPressedLook(false);
        if (sound) SoundsManager::PlayEffect(SoundFx::KeyUp);
    }
    callback.Invoke();
}
