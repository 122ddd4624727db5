#include "Scripts/Singletons/HUD.h"

#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/GameController.h"

void HUD::ShowInventory() {}
void HUD::HideInventory(bool) { showingInventory = false; }
void HUD::ViewItem() {}
void HUD::UseItem() {}

void HUD::UpdateMouseText(const std::string& text) {
    if (!mouseText) return;
    mouseText->SetText(text);
    if (mouseTextTut) mouseTextTut->SetText(text);
}

void HUD::CleanCornerText() { UpdateMouseText(""); }
std::string HUD::MouseText() const { return mouseText ? mouseText->text : std::string(); }
void HUD::ShowSelectedItem(const std::string&) {}
void HUD::HideSelectedItem() { HideSelectedItem(0.25f); }
void HUD::HideSelectedItem(float) {}
void HUD::UnselectItem() {}
void HUD::ClearSelectedItem() {}
void HUD::ShowPickedItem(const std::string&) {}
void HUD::ShowPickedItem(const std::string&, const std::string&) {}
bool HUD::AddItem(const std::string& name, bool, bool, bool, bool) {
    if (static_cast<int>(ItemsManager::GetItems().size()) >= ItemsManager::MAX) {
        GameController::Instance()->Shout("briefcase.full");
        return false;
    }
    if (gridManager) gridManager->AddItem(name);
    return true;
}
void HUD::RemoveItem(const std::string& name) {
    if (gridManager) gridManager->RemoveItem(name);
}
void HUD::MoveItem(const std::string&, bool) {}
void HUD::MoveItem(const std::string&, bool, Engine::Vector3, Engine::Vector3) {}
void HUD::DestroyItem(Engine::GameObject*) {}
bool HUD::IsDialogShowing() const { return false; }
bool HUD::IsDialogShouting() const { return false; }
bool HUD::IsDialogConverstationShowing() const { return false; }
