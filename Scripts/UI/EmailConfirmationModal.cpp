/*
 * Runs the window where a player types the mailed code and is signed in with it. Awake puts the
 * window on the window stack and listens to the input field, and Show supplies the address and
 * both callbacks. A full code reaches Submit either as it is typed or through the confirm button,
 * and Submit asks ZephInit to check it. The answer leads to OnSuccess, to another try in the same
 * window, or to the end of this attempt. Destroy is the common way out and takes the window off
 * the stack.
 */
#include "Scripts/UI/EmailConfirmationModal.h"

#include <algorithm>
#include <cctype>

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/ZephInit.h"

ENGINE_REGISTER_COMPONENT(EmailConfirmationModal);

namespace {

constexpr float kNoticeSeconds = 3.0f;

void Notice(const std::string& key) {
    if (MenuController* menu = MenuController::Instance()) menu->ShowNotibar(Tools::GetString(key), kNoticeSeconds);
}

// Accepts exactly kCodeDigits decimal digits: "0427" passes, "427" and "04a7" do not. The
// characters are taken as unsigned char because isdigit is undefined for negative values.
bool IsCode(const std::string& text) {
    return text.size() == EmailConfirmationModal::kCodeDigits &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

void EmailConfirmationModal::Describe(Engine::TypeInfo& t) {
    t.Field("body", &EmailConfirmationModal::body);
    t.Field("code", &EmailConfirmationModal::code);
    t.Operation("PositiveClick", &EmailConfirmationModal::PositiveClick);
    t.Operation("RequireCodeAgain", &EmailConfirmationModal::RequireCodeAgain);
    t.Operation("NegativeClick", &EmailConfirmationModal::NegativeClick);
    t.Operation("Close", &EmailConfirmationModal::Close);
}

EmailConfirmationModal* EmailConfirmationModal::Create() { return InstantiateTemplate<EmailConfirmationModal>(TemplatePath); }

void EmailConfirmationModal::Awake() {
    gameObject()->SetName("EmailConfirmationModal");
    gameObject()->SetAsLastSibling();
    if (code) code->onValueChanged.AddListener(Engine::BindTo(this, [this](std::string text) { OnValueChanged(text); }));
    WindowStack::Open(this, Engine::Bind(this, &EmailConfirmationModal::Close));
}

void EmailConfirmationModal::Show(const std::string& pEmail, EndAction pPosCallback, ResendAction pResendCallback) {
    email = pEmail;
    if (body) body->text = Tools::GetString("email_code_sent", {pEmail});
    possitiveCallback = std::move(pPosCallback);
    resendCallback = std::move(pResendCallback);
}

// Shorter or non-digit text is ignored without a notice, since the player may still be typing;
// PositiveClick is where such text gets an error.
void EmailConfirmationModal::OnValueChanged(const std::string& text) {
    if (IsCode(text)) Submit(text);
}

void EmailConfirmationModal::PositiveClick() {
    // An unset field reads as empty text and so ends in the same notice as a field left blank.
    const std::string typed = code ? code->text : "";
    if (typed.empty()) return Notice("modal_code_valid_error_2");
    if (!IsCode(typed)) return Notice("email_code_error");
    Submit(typed);
}

void EmailConfirmationModal::Submit(const std::string& typed) {
    // Typing the last digit and pressing the button can both lead here, so one check runs at a
    // time. The flag is cleared only when an answer refuses the code; after success the window
    // goes away.
    if (checking_) return;
    checking_ = true;
    if (MenuController* menu = MenuController::Instance()) menu->ShowLoading(MenuController::OverlayAlpha);
    ZephInit::Instance()->Auth(
        ZephInit::AuthProvider::email, email, typed, Engine::BindTo(this, [this] { OnSuccess(); }),
        Engine::BindTo(this, [this](std::string why) {
            checking_ = false;
            if (MenuController* menu = MenuController::Instance()) menu->HideLoading();
            if (why == "bad_code") {
                // Cleared without raising the change event, so emptying the field does not call
                // OnValueChanged.
                if (code) code->SetTextWithoutNotify("");
                return Notice("email_code_error");
            }
            // Expired, used, locked or no answer: this code is done with; the next try starts over.
            EndAction end = possitiveCallback;
            if (resendCallback) resendCallback();
            Destroy();
            if (end) end("");
        }));
}

void EmailConfirmationModal::OnSuccess() {
    // The callback and the address are copied out first because both are members of the window
    // being destroyed.
    EndAction end = possitiveCallback;
    const std::string address = email;
    Destroy();
    SoundsManager::PlayEffect(SoundFx::ButtonSwitch1);
    if (end) end(address);
}

void EmailConfirmationModal::RequireCodeAgain() {
    // Here the window leaves the stack before the callback runs, so the callback needs its own
    // copy. NegativeClick does it the other way round.
    ResendAction resend = resendCallback;
    Destroy();
    if (resend) resend();
}

// Only resendCallback hears of a refusal; possitiveCallback is not called, not even with an empty
// address.
void EmailConfirmationModal::NegativeClick() {
    if (resendCallback) resendCallback();
    SoundsManager::PlayEffect(SoundFx::ButtonSwitch2);
    Destroy();
}

void EmailConfirmationModal::Destroy() {
    WindowStack::Close(this);
    Engine::Destroy(gameObject());
}
