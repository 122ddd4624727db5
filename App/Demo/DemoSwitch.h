#pragma once

#include "Engine/Behaviour.h"
#include "Engine/Callback.h"
#include "Engine/PointerHandlers.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"

namespace App {

// A tappable thing of the demo scene: a tap switches its target on or off and runs its binding.
class DemoSwitch : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::GameObject> target;
    Engine::Callback onTap;

    void OnPointerClick(Engine::PointerEventData& data) override;
};

}  // namespace App
