/*
 * Connects co_await to the Scheduler. Each await_suspend writes what the coroutine waits for into
 * its promise, and the Scheduler reads that record later to decide when to resume it.
 */
#include "Engine/Routine.h"

#include "Engine/World.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle parent) {
    // Must be set before StartChild, which already runs the child. Release hands the child's frame
    // over, so this Routine no longer destroys it.
    parent.promise().wait = {RoutineWait::Kind::Child, 0.0, {}, {}};
    return World::Current().scheduler().StartChild(parent, Release());
}

namespace {
Clock& C() { return World::Current().clock(); }
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const { h.promise().wait = {RoutineWait::Kind::NextFrame, 0.0, {}, {}}; }

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    // Stored as an absolute time: 1.5 seconds requested at time 10.0 gives 11.5.
    h.promise().wait = {RoutineWait::Kind::GameSeconds, C().time + seconds, {}, {}};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::RealSeconds, C().unscaledTime + seconds, {}, {}};
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::Condition, 0.0, condition, {}};
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    // Reuses the Condition kind with a negated copy of the predicate.
    h.promise().wait = {RoutineWait::Kind::Condition, 0.0, [c = condition] { return !c(); }, {}};
}

void WaitFor::await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::Async, 0.0, {}, operation};
}

}  // namespace Engine
