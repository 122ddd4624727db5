#include "Scripts/Dialog/DialogController.h"

#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(DialogController);

void DialogController::Describe(Engine::TypeInfo& t) {
    t.Field("ShowingDialog", &DialogController::ShowingDialog);
    t.Field("ShowingDialogOnly", &DialogController::ShowingDialogOnly);
    t.Field("ShowingOptions", &DialogController::ShowingOptions);
    t.Field("Shouting", &DialogController::Shouting);
    t.Operation("EndShout", &DialogController::EndShout);
    t.Operation("ClickEmpty", &DialogController::ClickEmpty);
}

void DialogController::Shout(const std::string& key, const std::vector<std::string>&) {
    CancelInvoke("EndShout");
    ShowingDialog = Shouting = true;
    shoutText = key;
    Invoke("EndShout", 1.5f);
}

void DialogController::EndShout() {
    ShowingDialog = Shouting = false;
    shoutText.clear();
}

void DialogController::Kill() {
    CancelInvoke();
    EndShout();
    ShowingDialogOnly = ShowingOptions = false;
}

void DialogController::ShowDialog(const std::string& key) {
    ShowingDialog = ShowingDialogOnly = true;
    dialogKey = key;
}

void DialogController::ShowOptions(const std::string& key) {
    ShowingOptions = true;
    dialogKey = key;
}

void DialogController::ClickEmpty() {
    if (ShowingOptions) {
        ShowingOptions = false;
    } else if (Shouting) {
        CancelInvoke("EndShout");
        EndShout();
    } else if (ShowingDialog) {
        ShowingDialog = ShowingDialogOnly = false;
    }
}
