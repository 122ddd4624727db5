/*
 * Lights up a choice while the pointer is on it and turns a click into the start of that choice's
 * dialog. Enter and exit fade the text colour and switch the cursor; a click goes on to Choose,
 * which hides the menu before it asks the controller for the next dialog. The controller is
 * searched for upwards from the widget, in Start or, when a choice comes earlier, in Choose.
 */
#include "Scripts/Dialog/DialogOption.h"

#include "Engine/GameObject.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/UI/UICursor.h"

ENGINE_REGISTER_COMPONENT(DialogOption);

namespace {

const Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

DialogController* ControllerAbove(Engine::GameObject* object) {
    // The search begins at the object itself and gives null once it runs past the root.
    for (; object; object = object->parent())
        if (auto* controller = object->GetComponent<DialogController>()) return controller;
    return nullptr;
}

void SetCursor(UICursor::Type type) {
    MenuController* menu = MenuController::Instance();
    if (menu && menu->cursor) menu->cursor->SetCursor(type);
}

}  // namespace

void DialogOption::Describe(Engine::TypeInfo& t) {
    t.Field("valueText", &DialogOption::valueText);
    t.Operation("Choose", &DialogOption::Choose);
}

void DialogOption::Start() {
    valueText = GetComponent<Engine::Text>();
    dialogController = ControllerAbove(gameObject());
    if (valueText) valueText->color = kWhite;
}

void DialogOption::OnPointerEnter(Engine::PointerEventData&) {
    if (valueText) Engine::Tweens::ColorText(valueText.Get(), DialogController::kShoutColor, kFadeSeconds);
    SetCursor(UICursor::Type::OVER);
}

void DialogOption::OnPointerExit(Engine::PointerEventData&) {
    if (valueText) Engine::Tweens::ColorText(valueText.Get(), kWhite, kFadeSeconds);
    SetCursor(UICursor::Type::DEFAULT);
}

void DialogOption::OnPointerClick(Engine::PointerEventData&) { Choose(); }

void DialogOption::Choose() {
    if (!optionLine || !optionLine->dialogKey) return;
    // Made before its first frame, the widget may not have started yet.
    if (!dialogController) dialogController = ControllerAbove(gameObject());
    if (!valueText) valueText = GetComponent<Engine::Text>();
    // Copied before the calls below, so the key stays valid even if optionLine is replaced when
    // another menu opens.
    const std::string key = *optionLine->dialogKey;
    if (DialogController* controller = dialogController.Get()) {
        controller->HideOptions();
        controller->ShowDialog(key);
    }
    if (valueText) valueText->color = kWhite;
}
