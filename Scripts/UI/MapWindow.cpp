/*
 * Raises and lowers a map window on behalf of its owner, with raised_ recording whether there is
 * still something to take back. Show sets it; Close and Lower both clear it through Drop.
 */
#include "Scripts/UI/MapWindow.h"

#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

void MapWindow::Show(Engine::Behaviour* owner, WindowStack::BackAction onBack) {
    Tools::HideBackButton();
    WindowStack::Open(owner, std::move(onBack));
    SetPanelAlpha(owner, 0.5f);
    raised_ = true;
}

// Copies the colour and changes only its alpha, so the panel's tint stays. A missing panel or
// image is passed over.
void MapWindow::SetPanelAlpha(const Engine::Behaviour* owner, float alpha) {
    if (Engine::GameObject* panel = owner->gameObject()->Find("Panel"))
        if (auto* image = panel->GetComponent<Engine::Image>()) {
            Engine::Color c = image->color;
            c.a = alpha;
            image->color = c;
        }
}

void MapWindow::Close(const Engine::Behaviour* owner) {
    Tools::ShowBackButton();
    if (HUD::Exists() && HUD::Instance()->IsDialogShowing())
        if (DialogController* dialog = HUD::Instance()->dialogController.Get()) dialog->ClickEmpty();
    Drop(owner);
}

void MapWindow::Drop(const Engine::Behaviour* owner) {
    // Makes a repeated call harmless: after Close, a Lower from the owner's destruction finds
    // nothing raised and leaves the back button alone.
    if (!raised_) return;
    raised_ = false;
    WindowStack::Close(owner);
}

void MapWindow::Lower(const Engine::Behaviour* owner) {
    if (!raised_) return;
    Drop(owner);
    Tools::ShowBackButton();
}
