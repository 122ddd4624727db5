#pragma once

#include <functional>
#include <map>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/InputField.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/WindowStack.h"

// The first e-mail sign-in window: asks for the address and asks the server to mail a code to
// it. The server makes, mails and checks the code; this device never sees or stores it. A player
// who left after this step comes back to the code window directly.
class EmailModal : public Engine::Behaviour {
public:
    using EndAction = std::function<void(const std::string& email)>;  // empty: the sign-in failed
    using ResendAction = std::function<void()>;
    static constexpr const char* TemplatePath = "Prefabs/Common/EmailModal";

    static void Describe(Engine::TypeInfo& t);
    static EmailModal* Create();
    static inline const WindowShowing<EmailModal> Showing{};

    EndAction possitiveCallback;
    ResendAction resendCallback;
    Engine::Ref<Engine::InputField> email;
    std::map<std::string, std::string> values;  // the request being sent

    void Awake() override;
    void Show(EndAction pPosCallback, ResendAction pResendCallback);
    void PositiveClick();
    void NegativeClick();
    void Close() { Destroy(); }
    void Destroy();
    static void ShowConfirmationEmailModal(const std::string& pEmail, EndAction pos, ResendAction resend);
};
