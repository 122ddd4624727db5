/*
 * Polls the HUD's dialog controller each frame and switches the mesh on or off to match.
 */
#include "Scripts/Utils/ArrowUpdate.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Singletons/HUD.h"

ENGINE_REGISTER_COMPONENT(ArrowUpdate);

void ArrowUpdate::Describe(Engine::TypeInfo&) {}

void ArrowUpdate::Start() { mesh = GetComponent<Engine::MeshRenderer>(); }

void ArrowUpdate::Update() {
    if (!mesh) return;
    const DialogController* dialog = HUD::Instance()->dialogController.Get();
    // Without a dialog controller nobody counts as talking, so the arrow stays visible.
    const bool talking = dialog && (dialog->ShowingDialog || dialog->Shouting || dialog->ShowingOptions);
    mesh->SetEnabled(!talking);
}
