#include "Scripts/Managers/Swamp/SwampRoom.h"

#include "Scripts/Managers/BaseManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

bool SwampRoom::Flag(const char* key) { return Tools::GetPrefBool(key); }

bool SwampRoom::Held(const char* item) { return ItemsManager::ContainsItem(item); }

void SwampRoom::Shout(const char* key) { GameController::Instance()->Shout(key); }

void SwampRoom::SetProgressFlag(const char* key, float weight) {
    Tools::SetPrefBool(key, true);
    Tools::AddProgressPref(key, weight);
}

void SwampRoom::Swap(const char* from, const char* to) {
    HUD* hud = HUD::Instance();
    hud->RemoveItem(from);
    hud->AddItem(to, true, true, false);
}

bool SwampRoom::PickUpShadowed(BaseManager& room, const char* item, const char* shadow, bool extra) {
    const bool taken = extra ? room.PickUpExtraItem(item, true) : room.PickUpItem(item, true);
    if (taken) Tools::FadeOutSprite(shadow);
    return taken;
}

void SwampRoom::ReturnShadowed(BaseManager& room, const char* item, const char* shadow, const char* parent) {
    Tools::FadeInSprite(shadow, parent);
    room.ReturnItem(item, true);
}
