/*
 * Shows the arrow for `direction` when the pointer enters and restores the default when it leaves,
 * doing nothing without a MenuController.
 */
#include "Scripts/Utils/MouseEvents.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/UI/MenuController.h"

ENGINE_REGISTER_COMPONENT(MouseEvents);

void MouseEvents::Describe(Engine::TypeInfo& t) { t.Field("direction", &MouseEvents::direction); }

void MouseEvents::OnPointerEnter(Engine::PointerEventData&) {
    if (HUD::FadingOut) return;  // the room is going: leave the cursor as it is
    MenuController* menu = MenuController::Instance();
    // The cast relies on Direction having the same numbers as UICursor's NORTH to WEST: Left and
    // WEST are both 3.
    if (menu && menu->cursor) menu->cursor->SetCursor(UICursor::GetTypeByDirection(static_cast<int>(direction)));
}

void MouseEvents::OnPointerExit(Engine::PointerEventData&) {
    if (MenuController* menu = MenuController::Instance()) menu->SetDefaultCursor();
}
