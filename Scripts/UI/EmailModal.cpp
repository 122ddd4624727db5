/*
 * Takes an e-mail address, has the server mail a code to it and hands over to
 * EmailConfirmationModal. Show skips the typing when an address already has a code under way.
 * Otherwise PositiveClick checks the address and the wait timer, queues the request behind the
 * sign-on and destroys this window without waiting for the answer. The rest of the flow therefore
 * lives in lambdas that hold copies of the address and callbacks, and the code window opens once
 * the server reports a code issued.
 */
#include "Scripts/UI/EmailModal.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/EmailConfirmationModal.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/Utils/RedisUtils.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/ZephInit.h"

ENGINE_REGISTER_COMPONENT(EmailModal);

namespace {

constexpr float kNoticeSeconds = 3.0f;

void Notice(const std::string& key) {
    if (MenuController* menu = MenuController::Instance()) menu->ShowNotibar(Tools::GetString(key), kNoticeSeconds);
}

}  // namespace

void EmailModal::Describe(Engine::TypeInfo& t) {
    t.Field("email", &EmailModal::email);
    t.Operation("PositiveClick", &EmailModal::PositiveClick);
    t.Operation("NegativeClick", &EmailModal::NegativeClick);
    t.Operation("Close", &EmailModal::Close);
}

EmailModal* EmailModal::Create() { return InstantiateTemplate<EmailModal>(TemplatePath); }

void EmailModal::Awake() {
    // Called for its effect: Instance creates the controller if there is none yet.
    MenuController::Instance();
    gameObject()->SetName("EmailModal");
    gameObject()->SetAsLastSibling();
    WindowStack::Open(this, Engine::Bind(this, &EmailModal::Close));
}

void EmailModal::Show(EndAction pPosCallback, ResendAction pResendCallback) {
    possitiveCallback = std::move(pPosCallback);
    resendCallback = std::move(pResendCallback);
    const std::string sent = Tools::GetPrefGlobalString(PrefsKeys::EmailSent, "");
    // A saved address that is not yet confirmed means a code was already issued, so the code
    // window replaces this one at once. With no saved address, or a confirmed one, this window
    // stays.
    if (!Tools::GetPrefGlobalBool(PrefsKeys::EmailConfirmed, false) && !sent.empty()) {
        Destroy();
        ShowConfirmationEmailModal(sent, possitiveCallback, resendCallback);
    }
}

void EmailModal::PositiveClick() {
    // Blanks around the address are no part of it (the server also ignores case).
    const std::string address = Tools::Trim(email ? email->text : "");
    // A blank field and a malformed address get different notices. Both return before the timer
    // starts, so a typing mistake costs the player no waiting time.
    if (address.empty()) return Notice("modal_email_valid_error_2");
    if (!Tools::IsValidEmailAddress(address)) return Notice("modal_email_valid_error_1");
    MenuController* menu = MenuController::Instance();
    // One request per EmailCodeTimeout: the server holds to its own throttle as well.
    if (menu && !menu->IsEmailTimerCompleted()) return Notice("email_code_wait");
    SoundsManager::PlayEffect(SoundFx::ButtonSwitch2);
    if (menu) {
        menu->ShowLoading(MenuController::OverlayAlpha);
        // The wait counts from the request and not from its answer, so a request that fails still
        // holds back the next one.
        menu->StartEmailTimer();
    }
    ZephInit* zeph = ZephInit::Instance();
    // Copies, because Destroy below runs while the request may still be waiting; the lambdas must
    // not reach for this window.
    EndAction pos = possitiveCallback;
    ResendAction resend = resendCallback;
    Engine::Ref<ZephInit> self(zeph);
    // Serves both a failed sign-on and a failed push: the overlay goes and a general notice
    // appears.
    auto failed = [](const std::string&) {
        if (MenuController* m = MenuController::Instance()) m->HideLoading();
        Notice("generic_error");
    };
    // The request names the signed-on player: it waits for the sign-on (its deadline running).
    zeph->AfterSignOn([self, address, pos, resend, failed] {
        // The reference is tested again because ZephInit may have gone during the wait.
        if (!self) return;
        const std::string id = self->core->id();
        // The player's id leaves the confirmed set before the new request is queued, so an earlier
        // confirmation does not stand beside a pending address.
        RedisUtils::ZRem("UsersEmailConfirmed", id);
        std::map<std::string, std::string> request{{"email", address}, {"id", id}};
        // The language is sent only when one has been stored; otherwise the request has no "lang"
        // entry.
        if (auto lang = Tools::GetPrefGlobalString(PrefsKeys::CurrentLanguage)) request["lang"] = *lang;
        RedisUtils::RPush(
            "UsersEmailPending", Zeph::Value(request),
            [address, pos, resend](const Zeph::Value& answer) {
                MenuController* m = MenuController::Instance();
                if (m) m->HideLoading();
                // Only the integer 1 means a code was issued. A 0, or an answer of another type,
                // gives the wait notice and saves nothing.
                const auto* issued = answer.If<int32_t>();
                if (!issued || *issued != 1) return Notice("email_code_wait");  // the server's throttle
                // Saved only now, so the shortcut in Show leads to an address the server has
                // accepted.
                Tools::SetPrefGlobalString(PrefsKeys::EmailSent, address);
                ShowConfirmationEmailModal(address, pos, resend);
            },
            failed);
    }, failed);
    values = {{"email", address}};
    Destroy();
}

void EmailModal::NegativeClick() {
    SoundsManager::PlayEffect(SoundFx::ButtonSwitch2);
    Destroy();
}

void EmailModal::Destroy() {
    WindowStack::Close(this);
    Engine::Destroy(gameObject());
}

// Static because the window that asked is usually gone when the answer comes. If the code window
// cannot be created, only the overlay is hidden.
void EmailModal::ShowConfirmationEmailModal(const std::string& pEmail, EndAction pos, ResendAction resend) {
    if (MenuController* menu = MenuController::Instance()) menu->HideLoading();
    if (EmailConfirmationModal* modal = EmailConfirmationModal::Create()) modal->Show(pEmail, std::move(pos), std::move(resend));
}
