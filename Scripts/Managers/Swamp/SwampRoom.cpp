/*
 * Keeps an item's shadow in step with the item: the pick-up reports success and gates the fade,
 * while a return fades the shadow in without a check.
 */
#include "Scripts/Managers/Swamp/SwampRoom.h"

#include "Scripts/Managers/BaseManager.h"
#include "Scripts/Utils/Tools.h"

bool SwampRoom::PickUpShadowed(BaseManager& room, const char* item, const char* shadow, bool extra) {
    const bool taken = extra ? room.PickUpExtraItem(item, true) : room.PickUpItem(item, true);
    if (taken) Tools::FadeOutSprite(shadow);
    return taken;
}

void SwampRoom::ReturnShadowed(BaseManager& room, const char* item, const char* shadow, const char* parent) {
    Tools::FadeInSprite(shadow, parent);
    room.ReturnItem(item, true);
}
