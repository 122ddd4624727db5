#include "Scripts/Managers/Diner/DinerState.h"

#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Diner.h"
#include "Scripts/Constants/Prefs/PrefsKeysDiner.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

using Keys = PrefsKeysDiner;

bool DinerState::Flag(const char* key) { return Tools::GetPrefBool(key); }

void DinerState::SetFlag(const char* key, bool value) { Tools::SetPrefBool(key, value); }

bool DinerState::Held(const char* item) { return ItemsManager::ContainsItem(item); }

bool DinerState::MusicOnSpeaker() { return Flag(Keys::MicrophoneOpen) && Flag(Keys::JukeBoxOn); }

bool DinerState::PizzaBought() { return Flag(Keys::PizzaUsed) || Held(Diner::Pizza); }

bool DinerState::BodyInside() {
    return !Flag(Keys::BodyInHole) && !Flag(Keys::DeadBodyInTrashcan) && !Held(Common::DeadBody);
}

void DinerState::Shout(const char* key) { GameController::Instance()->Shout(key); }

void DinerState::ShowDialog(const char* key) {
    if (DialogController* dialog = HUD::Instance()->dialogController.Get()) dialog->ShowDialog(key);
}
