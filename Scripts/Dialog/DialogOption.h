#pragma once

#include <memory>

#include "Engine/Behaviour.h"
#include "Engine/PointerHandlers.h"
#include "Engine/Ref.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Dialog/OptionLine.h"

class DialogController;

// One choice widget of the option menu: it lights up under the pointer and, clicked, closes the
// menu and starts its choice's dialog.
class DialogOption : public Engine::Behaviour,
                     public Engine::IPointerEnterHandler,
                     public Engine::IPointerExitHandler,
                     public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::TypeInfo& t);
    static constexpr float kFadeSeconds = 0.3f;

    Engine::Ref<Engine::Text> valueText;
    std::shared_ptr<OptionLine> optionLine;  // the choice it shows; none does nothing
    Engine::Ref<DialogController> dialogController;

    void Start() override;
    void OnPointerEnter(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;
    void OnPointerClick(Engine::PointerEventData& data) override;
    // What a click does, also without a pointer.
    void Choose();
};
