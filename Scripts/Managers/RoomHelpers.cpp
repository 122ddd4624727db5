/*
 * Thin static wrappers that pass a room's small requests on to the prefs, the items, the sounds,
 * the HUD and the game controller. They hold no state of their own, so what one call stores is
 * what the next one reads back. Writes that belong together are grouped in a PrefsTransaction.
 */
#include "Scripts/Managers/RoomHelpers.h"

#include "Engine/GameObject.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/PrefsTransaction.h"

bool RoomHelpers::Flag(const std::string& key, bool def) { return Tools::GetPrefBool(key, def); }

void RoomHelpers::SetFlag(const std::string& key, bool value) { Tools::SetPrefBool(key, value); }

void RoomHelpers::SetProgressFlag(const std::string& key, float weight) {
    // A flag stored without its step would keep the mission short of 100 % for good.
    Zeph::PrefsTransaction together;
    // The transaction is a named local, so it spans both writes and ends at the closing brace.
    Tools::SetPrefBool(key, true);
    Tools::AddProgressPref(key, weight);
}

bool RoomHelpers::Held(const std::string& item) { return ItemsManager::ContainsItem(item); }

bool RoomHelpers::HeldAny(std::initializer_list<const char*> items) {
    // Stops at the first item held; an empty list gives false.
    for (const char* item : items)
        if (Held(item)) return true;
    return false;
}

bool RoomHelpers::BriefcaseFull() {
    // Asking has a side effect: a full briefcase also shouts, so call this when an item is really
    // about to be taken.
    if (ItemsManager::GetItems().size() < static_cast<size_t>(ItemsManager::MAX)) return false;
    Shout("briefcase.full");
    return true;
}

void RoomHelpers::Exchange(const std::string& from, const std::string& to) {
    Zeph::PrefsTransaction together;  // never the one gone without the other come
    // Unlike the dialog helpers below, this does not check for the HUD, so it has to exist.
    HUD* hud = HUD::Instance();
    hud->RemoveItem(from);
    hud->AddItem(to, true, true, false);
}

void RoomHelpers::Play(SoundFx clip) { SoundsManager::PlayEffect(clip); }

void RoomHelpers::PlayBodyFall() {
    SoundsManager::PlayEffect(std::vector<SoundFx>{SoundFx::BodyFall1, SoundFx::BodyFall2, SoundFx::BodyFall3});
}

void RoomHelpers::Shout(const std::string& key) { GameController::Instance()->Shout(key); }

void RoomHelpers::ShowDialog(const std::string& key) {
    if (!HUD::Exists()) return;
    if (DialogController* dialog = HUD::Instance()->dialogController.Get()) dialog->ShowDialog(key);
}

void RoomHelpers::ShowOptions(const std::string& key, const std::vector<std::string>& keysToRemove) {
    if (!HUD::Exists()) return;
    if (DialogController* dialog = HUD::Instance()->dialogController.Get()) dialog->ShowOptions(key, keysToRemove);
}

void RoomHelpers::MarkLost(int number) {
    Zeph::PrefsTransaction together;
    // MarkLost(3) stores "mission.lost.3"; the flag joins it in the same transaction, so a loss is
    // not stored without its reason.
    Tools::SetPrefString(PrefsKeys::LostKey, "mission.lost." + std::to_string(number));
    Tools::SetPrefBool(PrefsKeys::Lost, true);
}

void RoomHelpers::Deactivate(const std::string& name) {
    if (Engine::GameObject* object = Engine::GameObject::FindGlobal(name)) object->SetActive(false);
}
