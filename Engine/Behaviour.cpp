/*
 * Passes a component's enabled switch, delayed calls and routines on to the current World and its
 * scheduler, with this behaviour as their owner. The scheduler keeps the pending calls and
 * routines; only the enabled flag is changed here.
 */
#include "Engine/Behaviour.h"

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Engine/World.h"

namespace Engine {

void Behaviour::SetEnabled(bool value) {
    // Setting the same value again must not notify the world, which hears of real changes only.
    if (enabled_ == value) return;
    enabled_ = value;
    // Without a current world just the flag changes.
    if (World* w = World::CurrentOrNull()) w->OnEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

void Behaviour::Invoke(const std::string& operation, float delaySeconds) {
    World::Current().scheduler().Invoke(*this, operation, delaySeconds, 0.0f);
}

void Behaviour::InvokeRepeating(const std::string& operation, float delaySeconds, float repeatSeconds) {
    // Invoke passes a repeat of 0 for a single call, so a repeating one needs a value above that.
    if (repeatSeconds <= 0.0f) {
        Debug::LogError("InvokeRepeating " + TypeName() + "." + operation + ": the repeat rate must be above 0");
        return;
    }
    World::Current().scheduler().Invoke(*this, operation, delaySeconds, repeatSeconds);
}

void Behaviour::CancelInvoke() { World::Current().scheduler().CancelInvoke(*this, ""); }

void Behaviour::CancelInvoke(const std::string& operation) {
    World::Current().scheduler().CancelInvoke(*this, operation);
}

bool Behaviour::IsInvoking() const { return World::Current().scheduler().IsInvoking(*this, ""); }

bool Behaviour::IsInvoking(const std::string& operation) const {
    return World::Current().scheduler().IsInvoking(*this, operation);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // The object's activity decides, not the enabled flag: a disabled behaviour on an active
    // object can still start a routine. A refused routine is dropped and the caller gets a default
    // handle.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Debug::LogError("routine of " + TypeName() + " could not start: \"" + (gameObject() ? name() : "?") +
                        "\" is inactive");
        return {};
    }
    return World::Current().scheduler().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { World::Current().scheduler().Stop(handle); }

void Behaviour::StopAllRoutines() { World::Current().scheduler().StopAll(*this); }

// Operations that return a routine start it on their component.
void StartRoutineOn(Component& owner, Routine routine) {
    // The handle is dropped, so the routine has to be stopped through its owner, as
    // StopAllRoutines does.
    if (auto* b = dynamic_cast<Behaviour*>(&owner))
        b->StartRoutine(std::move(routine));
    else
        Debug::LogError("a routine of " + owner.TypeName() + " needs a behaviour to run on");
}

}  // namespace Engine
