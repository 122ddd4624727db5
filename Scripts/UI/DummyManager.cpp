/*
 * Shows which collectibles the player owns and runs the e-mail sign-in, sign-out and account
 * deletion around them. Start loads the local record into _user, and the mannequin and item panels
 * are drawn from that copy; when signed in, a server save follows and Refresh redraws once it
 * ends. Sign-in goes from OnClickButton through the e-mail window to OnLoginSuccess or
 * OnLoginError. A completed sign-in, sign-out or deletion loads this scene again, so that Start
 * sets the buttons for the new state.
 */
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
#include "Scripts/UI/EmailModal.h"
#include "Scripts/UI/GenericUIModal.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/UI/MissionBriefingManager.h"
#include "Scripts/UI/WindowStack.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/ZephInit.h"

ENGINE_REGISTER_COMPONENT(DummyManager);

namespace {

constexpr const char* kOpenDummyFirstTime = "OpenDummyFirstTime";
constexpr const char* kShownLoginWarn = "ShownLoginWarn";
constexpr float kNoticeSeconds = 3.0f;
// Items are numbered 1 to 6 in each game; a list of this size counts as a full set, which relies
// on it holding no number twice.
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
    t.Operation("Logout", &DummyManager::Logout);
    t.Operation("DeleteAccount", &DummyManager::DeleteAccount);
}

void DummyManager::Start() {
    HUD::DestroyIfExists();
    if (MenuController* menu = MenuController::Instance()) menu->HideLoading();
    // A code is never kept on the device (older versions stored one).
    if (Tools::ExistsPrefKey(PrefsKeys::EmailCode)) Tools::DeletePrefsGlobalKey(PrefsKeys::EmailCode);
    const bool signedIn = Tools::IsEmailLoggedIn();
    if (logout) logout->SetActive(signedIn);
    if (deleteAccount) deleteAccount->SetActive(signedIn);
    if (buttonLabel) buttonLabel->text = Tools::GetString(signedIn ? "play_cutscene" : "LoginLow");
    _user = VeldrinsUser::Local();
    UpdateDummy();
    UpdateItems();
    // Signed in, each visit merges the server copy (other devices and games) into this one and
    // writes the union back; signed out, nothing goes to the server.
    if (signedIn && _user.loggedIn) _user.SaveToRedis(Engine::BindTo(this, [this] { Refresh(); }));
    WindowStack::SetSceneHandler(this, Engine::Bind(this, &DummyManager::GoToMenu));
    if (!Tools::GetPrefGlobalBool(kOpenDummyFirstTime, false)) {
        // Stored before the message is shown, so the help opens by itself on the first visit only.
        Tools::SetPrefGlobalBool(kOpenDummyFirstTime, true);
        ShowMessage("modal_dummy_help_title", "modal_dummy_help_body");
    }
}

void DummyManager::ShowMessage(const std::string& title, const std::string& body) {
    if (GenericUIModal* modal = GenericUIModal::Create())
        modal->Show(Tools::GetString(title), Tools::GetString(body), Tools::GetString("Ok"), std::nullopt, nullptr,
                    nullptr);
}

// Turns owned item numbers into names of mannequin parts. The form of a part can depend on another
// item, even one from another list, so those items are looked up before the loops. For example,
// greyOrchard {1, 2} with dudoVevare {2, 3} gives qv_Item1, qv_Item2_Doll, ph_Item2_Doll,
// ph_Item3_Doll and ph_Item3.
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
            // With the doll, item 3 adds its plain form as well, but only if item 2 is owned too;
            // without the doll the plain form is already in the list.
            if (doll && n == 3 && glasses) pieces.push_back(name);
        } else if (n == 5) {
            // Item 5 has no plain form: it takes one of two names, chosen by whether item 1 of the
            // same list is owned.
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
        // A name with no matching child is logged and skipped, so the other pieces still go on.
        if (Engine::GameObject* child = dummy->FindDeepChild(piece)) child->SetActive(true);
        else Engine::Debug::LogMiss("mannequin piece", piece);
    }
}

void DummyManager::UpdateItems() {
    RunItems(_user.greyOrchard, qvItems.Get());
    RunItems(_user.dudoVevare, phItems.Get());
    RunItems(_user.ironLantern, tzItems.Get());
}

// For each number either the item or its "_Sh" counterpart is on, not both: with {1, 4}, Item1 and
// Item4 are on, as are the counterparts of 2, 3, 5 and 6. A child that is not there is passed
// over, and a missing panel does not affect the other two.
void DummyManager::RunItems(const std::vector<int32_t>& list, Engine::GameObject* items) {
    if (!items) return;
    for (int n = 1; n <= static_cast<int>(kPerGame); ++n) {
        const std::string name = "Item" + std::to_string(n);
        if (Engine::GameObject* item = items->Find(name)) item->SetActive(Holds(list, n));
        if (Engine::GameObject* shadow = items->Find(name + "_Sh")) shadow->SetActive(!Holds(list, n));
    }
}

// Signed in, the button only reports whether all 18 items are owned. Signed out, the first press
// explains the sign-in and opens the e-mail window on Ok; later presses go straight to that
// window.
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
    // Stored before the window opens, so a player who cancels is not shown the explanation again.
    Tools::SetPrefGlobalBool(kShownLoginWarn, true);
    if (GenericUIModal* modal = GenericUIModal::Create())
        modal->Show(Tools::GetString("modal_dummy_login_help_title"), Tools::GetString("modal_dummy_login_help_body"),
                    Tools::GetString("Ok"), Tools::GetString("Cancel"),
                    Engine::BindTo(this, [this] { ShowLoginEmailModal(); }), [] {});
}

void DummyManager::Refresh() {
    // Read anew, since the save may have changed the record through the merge.
    _user = VeldrinsUser::Local();
    UpdateDummy();
    UpdateItems();
}

void DummyManager::ShowLoginEmailModal() {
    if (EmailModal* modal = EmailModal::Create())
        modal->Show(Engine::BindTo(this, [this](std::string email) { OnEmailModalEnd(email); }),
                    Engine::BindTo(this, [this] { OnEmailResend(); }));
}

void DummyManager::OnEmailResend() {
    Tools::DeletePrefsGlobalKey(PrefsKeys::EmailConfirmed);
    Tools::DeletePrefsGlobalKey(PrefsKeys::EmailSent);
}

void DummyManager::OnEmailModalEnd(const std::string& email) {
    // An empty address is how a failed sign-in arrives here.
    if (email.empty()) OnLoginError();
    else OnLoginSuccess(email);
}

// The code window has signed the client in under the account's id; the record is saved, which
// merges the account's server copy (the server's numbers first) and writes the union back.
void DummyManager::OnLoginSuccess(const std::string& email) {
    MenuController* menu = MenuController::Instance();
    // The overlay stays up until the save ends; both outcomes hide it, the failure through
    // OnLoginError.
    if (menu) menu->ShowLoading(MenuController::OverlayAlpha);
    Tools::SetPrefGlobalBool(PrefsKeys::EmailLogin, true);
    Tools::SetPrefGlobalString(PrefsKeys::Email, email);
    _user = VeldrinsUser::Local();
    _user.email = email;
    _user.loggedIn = true;
    _user.Save(Engine::BindTo(this,
                              [] {
                                  // The menu is looked up again because the save ends later, when
                                  // the earlier pointer may no longer hold.
                                  if (MenuController* m = MenuController::Instance()) m->HideLoading();
                                  Engine::SceneManager::LoadScene(Scenes::Dummy);
                              }),
               Engine::BindTo(this, [this](std::string) { OnLoginError(); }));
}

void DummyManager::ShowLogoutWarning(const std::string& body, std::function<void()> callback) {
    if (GenericUIModal* modal = GenericUIModal::Create()) {
        // The address is put in guillemets to fill the message; a record without one gives an
        // empty pair.
        const std::string address = "\u00ab" + _user.email.value_or("") + "\u00bb";
        modal->Show(Tools::GetString("warning"), Tools::GetString(body, {address}), Tools::GetString("Ok"),
                    Tools::GetString("Cancel"), std::move(callback), [] {});
    }
}

// Signed out, the device stops writing the server copy and takes a fresh identity; the account
// stays on the server, reachable again by signing in.
void DummyManager::Logout() {
    SoundsManager::PlayEffect(SoundFx::ButtonClick);
    ShowLogoutWarning("modal_logout_warning", Engine::BindTo(this, [] {
        Tools::EmailSignOut();
        VeldrinsUser user = VeldrinsUser::Local();
        // Only the signed-in flag changes; the rest of the record, collectibles included, is saved
        // back as it was. With the flag cleared, Start sends nothing to the server when the scene
        // comes up again.
        user.loggedIn = false;
        user.SaveToPrefs();
        ZephInit::Instance()->SignOnAsNewDevice();
        if (MenuController* m = MenuController::Instance()) m->ShowNotibar(Tools::GetString("logout_successful"), kNoticeSeconds);
        Engine::SceneManager::LoadScene(Scenes::Dummy);
    }));
}

// The server copy goes first; only once the server has confirmed is the device signed out, its
// record deleted and the player told.
void DummyManager::DeleteAccount() {
    SoundsManager::PlayEffect(SoundFx::ButtonClick);
    ShowLogoutWarning("modal_delete_account_warning", Engine::BindTo(this, [this] {
        if (MenuController* m = MenuController::Instance()) m->ShowLoading(MenuController::OverlayAlpha);
        VeldrinsUser user;
        // On failure none of the local steps run: the device stays signed in with its record, and
        // OnLoginError hides the overlay and tells the player.
        user.DelFromRedis(Engine::BindTo(this,
                                         [] {
                                             Tools::EmailSignOut();
                                             VeldrinsUser().DelFromPrefs();
                                             ZephInit::Instance()->SignOnAsNewDevice();
                                             MenuController* m = MenuController::Instance();
                                             if (m) {
                                                 m->HideLoading();
                                                 m->ShowNotibar(Tools::GetString("account_delete_successful"), kNoticeSeconds);
                                             }
                                             Engine::SceneManager::LoadScene(Scenes::Dummy);
                                         }),
                          Engine::BindTo(this, [this](std::string) { OnLoginError(); }));
    }));
}

// Serves failed sign-ins, saves and deletions alike, hence the general text. Without a menu there
// is nothing to show or hide.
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
    // Cleared on both paths, so the return to a mission serves one visit; a later back leads to
    // the menu unless the flag is set again.
    General::BackToGame = false;
    MissionBriefingManager::PlayMission(General::SelectedMision);
}
