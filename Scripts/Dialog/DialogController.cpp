#include "Scripts/Dialog/DialogController.h"

#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(DialogController);

void DialogController::Describe(Engine::TypeInfo& t) {
    t.Field("ShowingDialog", &DialogController::ShowingDialog);
    t.Field("ShowingDialogOnly", &DialogController::ShowingDialogOnly);
    t.Field("ShowingOptions", &DialogController::ShowingOptions);
    t.Field("Shouting", &DialogController::Shouting);
}
