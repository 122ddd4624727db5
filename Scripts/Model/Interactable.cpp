/*
 * Turns pointer events on a room object into game actions. A press records its time and finger
 * count and schedules the label; the release clears the label and cancels the schedule; the click
 * then advances the conversation, combines the selected item or runs `callback`. `multitouch` and
 * `click` are static, so the instances share them, and a click relies on the finger count the
 * latest press left behind.
 */
#include "Scripts/Model/Interactable.h"

#include "Engine/Debug.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Managers/BaseManager.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/Utils/SceneLoader.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/PrefsTransaction.h"

ENGINE_REGISTER_COMPONENT(Interactable);

namespace {

constexpr float kLabelDelay = 0.2f;  // a press this long shows the object's name

// The conversation on screen takes the tap instead of the object.
void AdvanceDialog(HUD& hud) {
    if (DialogController* dialog = hud.dialogController.Get()) dialog->ClickEmpty();
}

}  // namespace

void Interactable::Describe(Engine::TypeInfo& t) {
    t.Field("callback", &Interactable::callback);
    t.Field("disabled", &Interactable::disabled);
    t.Field("isArrow", &Interactable::isArrow);
    t.Field("grabable", &Interactable::grabable);
    t.Field("key", &Interactable::key);
    t.Field("answersWhileInactive", &Interactable::answersWhileInactive);
    t.Operation("ShowCornerText", &Interactable::ShowCornerText);
    t.Operation("CleanCornerText", &Interactable::CleanCornerText);
    t.Operation("DoCombination", &Interactable::DoCombination);
}

// The grid manager is taken from the HUD once, so the HUD has to exist by now. The methods below
// still test the reference before use.
void Interactable::Start() { gridManager = HUD::Instance()->gridManager; }

bool Interactable::HeldBack() const {
    // `answersWhileInactive` lifts the second condition alone: during a fade even such an object
    // is held back.
    return HUD::FadingOut || (General::ActionsInactive && !answersWhileInactive);
}

void Interactable::OnPointerClick(Engine::PointerEventData& data) {
    if (multitouch || HeldBack()) return;
    if (Tools::showingSpotlights) Tools::HideSpotlights();
    // A tap whose position hits nothing ends here, before `click` is raised or a callback runs.
    if (Engine::EventSystem::Current().RaycastAll(data.position).empty()) return;
    click = true;
    // A tap and all it stores are one commit of the save.
    Zeph::PrefsTransaction together;
    HUD* hud = HUD::Instance();
    // HeldBack lets a tap through with actions off just for objects with `answersWhileInactive`.
    // It goes straight to the callback, ahead of the tests for a conversation and a selected item.
    if (General::ActionsInactive) {
        callback.Invoke();
        return;
    }
    if (hud->IsDialogShowing()) {
        AdvanceDialog(*hud);
        return;
    }
    if (gridManager && gridManager->selectedItem)
        DoCombination();
    else
        callback.Invoke();
    // Reached after a combination or a plain callback; the early returns above leave the cursor as
    // it is.
    if (MenuController* menu = MenuController::Instance()) menu->SetDefaultCursor();
}

void Interactable::OnPointerDown(Engine::PointerEventData&) {
    HUD* hud = HUD::Instance();
    if (hud->IsDialogShouting()) AdvanceDialog(*hud);
    // Two fingers give a count of 2, which blocks both the click and the label until a later press
    // finds one finger or none.
    multitouch = Engine::Input::touchCount() > 1;
    if (multitouch) CleanCornerText();
    time = Engine::Time::time();
    Invoke("ShowCornerText", kLabelDelay);
}

void Interactable::OnPointerUp(Engine::PointerEventData&) {
    HUD* hud = HUD::Instance();
    if (hud->IsDialogShouting()) AdvanceDialog(*hud);
    CleanCornerText();
    // Always, not only before 0.2 s: a release in the very frame the label falls due would
    // otherwise leave the label up after the finger is gone.
    CancelInvoke("ShowCornerText");
}

void Interactable::DoCombination() {
    auto* room = Engine::GameObject::FindObjectOfType<BaseManager>();
    // The manager is looked up at each use, and a scene without one logs the miss and does nothing
    // more.
    if (!room) {
        Engine::Debug::LogMiss("room manager", SceneLoader::GetActiveScene());
        return;
    }
    room->CombineItems(gridManager ? gridManager->selectedItem.Get() : nullptr, this);
}

void Interactable::ShowCornerText() {
    HUD* hud = HUD::Instance();
    // Tested again here because things can change during the 0.2 s delay: a second finger may have
    // set the shared `multitouch`.
    if (hud->IsDialogShouting() || multitouch) return;
    const std::string name = gameObject()->name();
    const std::string shown = GetStringName(name);
    GridItem* selected = gridManager ? gridManager->selectedItem.Get() : nullptr;
    // With nothing selected the label is the object's name. Otherwise it is a use phrase:
    // "use_in_other" names both item and object, "use_in" the item alone when its id equals the
    // object's scene name. The comparison uses the scene name, not `key`.
    if (!selected)
        hud->UpdateMouseText(shown);
    else if (selected->itemName != name)
        hud->UpdateMouseText(Tools::GetString("use_in_other", {Tools::GetString(selected->itemName), shown}));
    else
        hud->UpdateMouseText(Tools::GetString("use_in", {Tools::GetString(selected->itemName)}));
}

void Interactable::CleanCornerText() {
    if (!gridManager) return;
    HUD::Instance()->UpdateMouseText("");
}

std::string Interactable::GetStringName(const std::string& pName) const {
    return Tools::GetString(key.empty() ? pName : key);
}
