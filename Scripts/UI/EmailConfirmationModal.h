#pragma once

#include <functional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/InputField.h"
#include "Engine/Ref.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/WindowStack.h"

// The second e-mail sign-in window: the code the server mailed to the address. The server checks
// it ("sign/auth"); four digits typed sign in by themselves. A wrong code leaves the window open
// for another try; any other refusal (expired, used up, locked) ends the sign-in and asks for the
// address again next time.
class EmailConfirmationModal : public Engine::Behaviour {
public:
    using EndAction = std::function<void(const std::string& email)>;  // empty: the sign-in failed
    using ResendAction = std::function<void()>;
    static constexpr const char* TemplatePath = "Prefabs/Common/EmailConfirmationModal";
    static constexpr size_t kCodeDigits = 4;

    static void Describe(Engine::TypeInfo& t);
    static EmailConfirmationModal* Create();
    static inline const WindowShowing<EmailConfirmationModal> Showing{};

    EndAction possitiveCallback;
    ResendAction resendCallback;
    Engine::Ref<Engine::Text> body;
    Engine::Ref<Engine::InputField> code;
    std::string email;

    void Awake() override;
    void Show(const std::string& pEmail, EndAction pPosCallback, ResendAction pResendCallback);
    void OnValueChanged(const std::string& text);
    void PositiveClick();
    void OnSuccess();
    void RequireCodeAgain();
    void NegativeClick();
    void Close() { Destroy(); }
    void Destroy();

private:
    void Submit(const std::string& typed);
    bool checking_ = false;
};
