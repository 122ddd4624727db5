#include "Scripts/UI/DummyManager.h"

#include <algorithm>

#include "Engine/Debug.h"
#include "Engine/SceneManager.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/GenericUIModal.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/UI/MissionBriefingManager.h"
#include "Scripts/UI/WindowStack.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(DummyManager);

namespace {

constexpr const char* kOpenDummyFirstTime = "OpenDummyFirstTime";
constexpr const char* kShownLoginWarn = "ShownLoginWarn";
constexpr float kNoticeSeconds = 3.0f;
constexpr size_t kPerGame = 6;

bool Holds(const std::vector<int32_t>& list, int32_t n) { return std::find(list.begin(), list.end(), n) != list.end(); }

}  // namespace

void DummyManager::Describe(Engine::TypeInfo& t) {
    t.Field("button", &DummyManager::button);
    t.Field("buttonLabel", &DummyManager::buttonLabel);
    t.Field("dummy", &DummyManager::dummy);
    t.Field("logout", &DummyManager::logout);
    t.Field("deleteAccount", &DummyManager::deleteAccount);
    t.Field("qvItems", &DummyManager::qvItems);
    t.Field("phItems", &DummyManager::phItems);
    t.Field("tzItems", &DummyManager::tzItems);
    t.Operation("OnClickButton", &DummyManager::OnClickButton);
    t.Operation("GoToMenu", &DummyManager::GoToMenu);
}

void DummyManager::Start() {
    HUD::DestroyIfExists();
    if (MenuController* menu = MenuController::Instance()) menu->HideLoading();
    const bool signedIn = Tools::GetPrefGlobalBool(PrefsKeys::EmailLogin, false);
    if (logout) logout->SetActive(signedIn);
    if (deleteAccount) deleteAccount->SetActive(signedIn);
    if (buttonLabel) buttonLabel->text = Tools::GetString(signedIn ? "play_cutscene" : "LoginLow");
    _user = VeldrinsUser::Local();
    UpdateDummy();
    UpdateItems();
    WindowStack::SetSceneHandler(this, Engine::Bind(this, &DummyManager::GoToMenu));
    if (!Tools::GetPrefGlobalBool(kOpenDummyFirstTime, false)) {
        Tools::SetPrefGlobalBool(kOpenDummyFirstTime, true);
        ShowMessage("modal_dummy_help_title", "modal_dummy_help_body");
    }
}

void DummyManager::ShowMessage(const std::string& title, const std::string& body) {
    if (GenericUIModal* modal = GenericUIModal::Create())
        modal->Show(Tools::GetString(title), Tools::GetString(body), Tools::GetString("Ok"), std::nullopt, nullptr,
                    nullptr);
}

std::vector<std::string> DummyManager::DummyPieces(const VeldrinsUser& user) {
    const bool doll = Holds(user.greyOrchard, 1);
    const bool shirt = Holds(user.dudoVevare, 1);
    const bool glasses = Holds(user.dudoVevare, 2);
    std::vector<std::string> pieces;
    for (int32_t n : user.greyOrchard) {
        const std::string name = "qv_Item" + std::to_string(n);
        pieces.push_back(n == 2 && doll ? name + "_Doll" : name);
    }
    for (int32_t n : user.dudoVevare) {
        const std::string name = "ph_Item" + std::to_string(n);
        if (n == 2 || n == 3) {
            pieces.push_back(doll ? name + "_Doll" : name);
            if (doll && n == 3 && glasses) pieces.push_back(name);
        } else if (n == 5) {
            pieces.push_back(name + (shirt ? "_Shirt" : "_NoShirt"));
        } else {
            pieces.push_back(name);
        }
    }
    for (int32_t n : user.ironLantern) {
        const std::string name = "tz_Item" + std::to_string(n);
        if (n == 3 || n == 4) {
            pieces.push_back(doll ? name + "_Doll" : name);
        } else {
            pieces.push_back(name);
            if (n == 5) pieces.push_back(name + "_Over");
        }
    }
    return pieces;
}

void DummyManager::UpdateDummy() {
    if (!dummy) return;
    for (const std::string& piece : DummyPieces(_user)) {
        if (Engine::GameObject* child = dummy->FindDeepChild(piece)) child->SetActive(true);
        else Engine::Debug::LogMiss("mannequin piece", piece);
    }
}

void DummyManager::UpdateItems() {
    RunItems(_user.greyOrchard, qvItems.Get());
    RunItems(_user.dudoVevare, phItems.Get());
    RunItems(_user.ironLantern, tzItems.Get());
}

void DummyManager::RunItems(const std::vector<int32_t>& list, Engine::GameObject* items) {
    if (!items) return;
    for (int n = 1; n <= static_cast<int>(kPerGame); ++n) {
        const std::string name = "Item" + std::to_string(n);
        if (Engine::GameObject* item = items->Find(name)) item->SetActive(Holds(list, n));
        if (Engine::GameObject* shadow = items->Find(name + "_Sh")) shadow->SetActive(!Holds(list, n));
    }
}

void DummyManager::OnClickButton() {
    SoundsManager::PlayEffect(SoundFx::ButtonClick);
    if (Tools::GetPrefGlobalBool(PrefsKeys::EmailLogin, false)) {
        const bool all = _user.greyOrchard.size() == kPerGame && _user.dudoVevare.size() == kPerGame &&
                         _user.ironLantern.size() == kPerGame;
        if (all) ShowMessage("modal_go_iron_lantern_title", "modal_go_iron_lantern_body");
        else ShowMessage("missing_items_modal_title", "missing_items_modal_body");
        return;
    }
    if (Tools::GetPrefGlobalBool(kShownLoginWarn, false)) {
        ShowLoginEmailModal();
        return;
    }
    Tools::SetPrefGlobalBool(kShownLoginWarn, true);
    if (GenericUIModal* modal = GenericUIModal::Create())
        modal->Show(Tools::GetString("modal_dummy_login_help_title"), Tools::GetString("modal_dummy_login_help_body"),
                    Tools::GetString("Ok"), Tools::GetString("Cancel"),
                    Engine::BindTo(this, [this] { ShowLoginEmailModal(); }), [] {});
}

// The e-mail sign-in needs the makers' server, which the game cannot reach yet.
void DummyManager::ShowLoginEmailModal() { OnLoginError(); }

void DummyManager::OnLoginError() {
    MenuController* menu = MenuController::Instance();
    if (!menu) return;
    menu->ShowNotibar(Tools::GetString("generic_error"), kNoticeSeconds);
    menu->HideLoading();
}

// Back into the mission the collectable window left: its last room, else its first room at once.
void DummyManager::GoToMenu() {
    if (!General::BackToGame || General::SelectedMision.empty()) {
        General::BackToGame = false;
        Engine::SceneManager::LoadScene(Scenes::Menu);
        return;
    }
    General::BackToGame = false;
    MissionBriefingManager::PlayMission(General::SelectedMision);
}
