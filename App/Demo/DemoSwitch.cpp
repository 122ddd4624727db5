/*
 * Answers a click by flipping its target's own active state, if a target is set, and then invokes
 * onTap either way.
 */
#include "App/Demo/DemoSwitch.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"

namespace App {

ENGINE_REGISTER_COMPONENT(DemoSwitch);

void DemoSwitch::Describe(Engine::TypeInfo& t) {
    t.Field("target", &DemoSwitch::target);
    t.Field("onTap", &DemoSwitch::onTap);
}

void DemoSwitch::OnPointerClick(Engine::PointerEventData&) {
    if (target) target->SetActive(!target->activeSelf());
    onTap.Invoke();
}

}  // namespace App
