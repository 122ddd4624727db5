/*
 * On a primary click outside the tutorial, clears the HUD's mouse text and hides the inventory;
 * other clicks are ignored.
 */
#include "Scripts/Utils/CloseInventory.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Singletons/HUD.h"

ENGINE_REGISTER_COMPONENT(CloseInventory);

void CloseInventory::Describe(Engine::TypeInfo&) {}

void CloseInventory::OnPointerClick(Engine::PointerEventData& data) {
    if (!data.IsPrimary()) return;
    HUD* hud = HUD::Instance();
    if (hud->IsTutorial()) return;  // the tutorial keeps the panel open
    hud->UpdateMouseText("");
    hud->HideInventory(false);
}
