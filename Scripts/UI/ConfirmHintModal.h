#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/UI/GenericUIModal.h"

// The hint confirmation window: the message window under its own name, "ConfirmHelpModal".
class ConfirmHintModal : public GenericUIModal {
public:
    static constexpr const char* TemplatePath = "Prefabs/Common/ConfirmHelpModal";
    static constexpr const char* ObjectName = "ConfirmHelpModal";

    static void Describe(Engine::TypeInfo& t);
    static ConfirmHintModal* Create();

    static inline const WindowShowing<ConfirmHintModal> Showing{};

    void Awake() override;
};
