/*
 * Runs coroutines and named delayed calls for components. Start and StartChild put a coroutine
 * frame into an Entry that owns it, Resume runs it to its next wait, and RunRoutines polls the
 * waits through Ready. Stopping only sets flags in the shared RoutineState; Collect destroys the
 * frames later and skips one that is executing. Delayed calls sit in a list of their own, which
 * RunInvokes serves by due time.
 */
#include "Engine/Scheduler.h"

#include <algorithm>
#include <limits>

#include "Engine/Component.h"
#include "Engine/Debug.h"
#include "Engine/Operations.h"
#include "Engine/TypeRegistry.h"
#include "Engine/World.h"

namespace Engine {

Scheduler::~Scheduler() {
    for (auto& e : routines_)
        if (e->handle) e->handle.destroy();
}

// Entries are allocated one by one, so an Entry reference held by Resume stays valid when running
// code starts more routines and the list grows. The raw owner pointer is only compared, never
// dereferenced.
Scheduler::Entry* Scheduler::Adopt(Component& owner, Routine::Handle h, std::shared_ptr<RoutineState> parent) {
    auto e = std::make_unique<Entry>();
    e->handle = h;
    e->owner = Ref<Component>(&owner);
    e->ownerRaw = &owner;
    e->state = h.promise().state;
    e->state->parent = std::move(parent);
    routines_.push_back(std::move(e));
    return routines_.back().get();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    Entry* e = Adopt(owner, routine.Release(), nullptr);
    auto state = e->state;
    Resume(*e);
    return RoutineHandle(state);
}

bool Scheduler::StartChild(Routine::Handle parent, Routine::Handle child) {
    Entry* p = FindEntry(parent.promise().state.get());
    if (!p) {  // not scheduled: nothing can resume it, so drop the child too
        child.destroy();
        return true;
    }
    Component* owner = p->owner.Get();
    if (!owner) {
        child.destroy();
        return true;
    }
    auto parentState = p->state;
    Entry* c = Adopt(*owner, child, parentState);
    // Linked before the child runs, so that stopping the parent during the child's first stretch
    // reaches the child too.
    parentState->child = c->state;
    Resume(*c);
    // A child that ends without waiting is not followed by a Resume of the parent, whose running
    // flag is still set. Returning false lets the parent's co_await carry on instead.
    if (c->state->finished) {
        parentState->child.reset();
        return parentState->stopped;  // the caller goes on at once, unless the child's failure ended it
    }
    return true;
}

Scheduler::Entry* Scheduler::FindEntry(const RoutineState* s) {
    for (auto& e : routines_)
        if (e->state.get() == s) return e.get();
    return nullptr;
}

void Scheduler::Resume(Entry& e) {
    // While set, Collect leaves the frame alone and RunRoutines does not enter it again.
    e.running = true;
    e.handle.promise().wait = {};
    e.handle.resume();
    e.running = false;
    // Ready refuses until the frame count has passed this one: a routine suspended in frame 7 can
    // be polled successfully from frame 8 on.
    e.suspendFrame = world_.clock().frameCount;
    auto& promise = e.handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& ex) {
            Debug::LogError("routine of " + (e.owner ? e.owner->TypeName() : std::string("?")) + " failed: " + ex.what());
        } catch (...) {
            Debug::LogError("routine of " + (e.owner ? e.owner->TypeName() : std::string("?")) + " failed");
        }
        promise.error = nullptr;
        // With both flags set the hand-over below is skipped, since it needs a routine that
        // finished without being stopped.
        e.state->finished = true;
        StopState(e.state);
        // The failure ends the routines awaiting this one too, as an exception would unwind them.
        for (auto p = e.state->parent.lock(); p; p = p->parent.lock()) p->stopped = true;
    }
    if (e.handle.done()) e.state->finished = true;
    if (auto parent = e.state->parent.lock(); parent && e.state->finished && !e.state->stopped) {
        // A nested routine that ends hands control straight back to the routine awaiting it.
        e.state->parent.reset();
        parent->child.reset();
        // Ready never resumes a parent waiting for a child, so it happens here, in the same frame.
        // A parent still marked running is inside StartChild and continues through its return
        // value.
        if (Entry* p = FindEntry(parent.get()); p && !p->running && !parent->stopped && p->owner) Resume(*p);
    }
}

bool Scheduler::Ready(const Entry& e) const {
    const Clock& c = world_.clock();
    if (c.frameCount <= e.suspendFrame) return false;
    const RoutineWait& w = e.handle.promise().wait;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::GameSeconds: return c.time >= w.until;
        case RoutineWait::Kind::RealSeconds: return c.unscaledTime >= w.until;
        // An empty condition, like a null operation below, counts as met, so such a wait lasts
        // until the next frame.
        case RoutineWait::Kind::Condition: return !w.condition || w.condition();
        case RoutineWait::Kind::Async: return !w.operation || w.operation->isDone;
        case RoutineWait::Kind::Child: return false;  // resumed by the child itself
    }
    return true;
}

// Walks down to the awaited routines, not up to the awaiting ones. The frames stay until Collect.
void Scheduler::StopState(const std::shared_ptr<RoutineState>& s) {
    for (auto cur = s; cur; cur = cur->child) cur->stopped = true;
}

void Scheduler::Stop(const RoutineHandle& handle) {
    if (handle.State()) StopState(handle.State());
}

void Scheduler::StopAll(const Component& owner) {
    for (auto& e : routines_)
        if (e->ownerRaw == &owner) StopState(e->state);
}

void Scheduler::KillOwner(const Component& owner) {
    StopAll(owner);
    // Erasing entries would shift the indices RunRoutines is looping over, so during a pass the
    // frames are left to the Collect at its end.
    if (!running_) Collect();
    for (auto& inv : invokes_)
        if (inv.ownerRaw == &owner) inv.cancelled = true;
}

void Scheduler::Collect() {
    std::erase_if(routines_, [](const std::unique_ptr<Entry>& e) {
        const bool dead = e->state->finished || e->state->stopped || !e->owner;
        if (dead && !e->running) {
            // A routine cut off because its owner is gone is marked stopped here, so handles to it
            // no longer report it as running.
            e->state->stopped = e->state->stopped || !e->state->finished;
            e->handle.destroy();
            return true;
        }
        return false;
    });
    std::erase_if(invokes_, [](const InvokeEntry& i) { return i.cancelled || !i.owner; });
}

void Scheduler::RunRoutines() {
    running_ = true;
    // The count is fixed first, so routines started during the pass are not polled in it; Start
    // has already run them to their first wait.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        Entry& e = *routines_[i];
        if (e.running || e.state->finished || e.state->stopped || !e.owner) continue;
        if (Ready(e)) Resume(e);
    }
    running_ = false;
    Collect();
}

// A parent and the child it awaits are separate entries, so such a pair counts as 2.
size_t Scheduler::RunningRoutines() const {
    return std::count_if(routines_.begin(), routines_.end(),
                         [](auto& e) { return !e->state->finished && !e->state->stopped && e->owner; });
}

bool Scheduler::Invoke(Component& owner, const std::string& operation, float delay, float repeat) {
    // Checked now, so a wrong name fails at the request and not when the call falls due.
    const OperationInfo* op = owner.Type().FindOperation(operation);
    if (!op || op->arg != ArgKind::None) {
        Debug::LogError("Invoke: " + owner.TypeName() + "." + operation + " is no operation without arguments");
        return false;
    }
    InvokeEntry e;
    e.owner = Ref<Component>(&owner);
    e.ownerRaw = &owner;
    e.operation = operation;
    // Game time; a negative delay counts as 0.
    e.due = world_.clock().time + std::max(0.0f, delay);
    e.repeat = repeat;
    e.seq = ++invokeSeq_;
    invokes_.push_back(std::move(e));
    return true;
}

void Scheduler::CancelInvoke(const Component& owner, const std::string& operation) {
    for (auto& i : invokes_)
        if (i.ownerRaw == &owner && (operation.empty() || i.operation == operation)) i.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner, const std::string& operation) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& i) {
        return !i.cancelled && i.owner && i.ownerRaw == &owner && (operation.empty() || i.operation == operation);
    });
}

// Runs each call that is due at most once per pass, ordered by due time and then by order of
// request. Calls added meanwhile wait for a later pass.
void Scheduler::RunInvokes() {
    const double now = world_.clock().time;
    std::vector<size_t> due;
    for (size_t i = 0; i < invokes_.size(); ++i)
        if (!invokes_[i].cancelled && invokes_[i].due <= now) due.push_back(i);
    std::sort(due.begin(), due.end(), [this](size_t a, size_t b) {
        return invokes_[a].due != invokes_[b].due ? invokes_[a].due < invokes_[b].due : invokes_[a].seq < invokes_[b].seq;
    });
    // Copy what each call needs: a call may add invokes and so move the list.
    std::vector<std::pair<uint64_t, Ref<Component>>> calls;
    for (size_t i : due) calls.push_back({invokes_[i].seq, invokes_[i].owner});
    for (auto& [seq, owner] : calls) {
        // Looked up again by sequence number, because an earlier call in this pass may have
        // cancelled, removed or moved the entry.
        auto it = std::find_if(invokes_.begin(), invokes_.end(), [seq = seq](auto& i) { return i.seq == seq; });
        if (it == invokes_.end() || it->cancelled) continue;
        // Copied, since the entry may be gone before the operation returns.
        const std::string op = it->operation;
        // Settled before the call, so an operation can cancel its own repetition. The next time
        // counts from the old due time, not from now: due 2.0 with repeat 0.5, run at 3.2, becomes
        // 2.5 and is due again in the next pass.
        if (it->repeat > 0.0f)
            it->due += it->repeat;
        else
            it->cancelled = true;
        if (Component* c = owner.Get()) world_.RunSafely(op.c_str(), *c, [c, &op] { Operations::Call(*c, op); });
    }
    std::erase_if(invokes_, [](const InvokeEntry& i) { return i.cancelled || !i.owner; });
}

// Infinity when nothing is timed. Waits for a frame, condition, operation or child have no known
// time and are left out.
double Scheduler::NextDueGameTime() const {
    double next = std::numeric_limits<double>::infinity();
    for (auto& i : invokes_)
        if (!i.cancelled && i.owner) next = std::min(next, i.due);
    for (auto& e : routines_) {
        if (e->state->finished || e->state->stopped || !e->owner) continue;
        const auto& w = e->handle.promise().wait;
        if (w.kind == RoutineWait::Kind::GameSeconds) next = std::min(next, w.until);
    }
    return next;
}

// Delayed calls run on game time, so only real-time waits count here.
double Scheduler::NextDueRealTime() const {
    double next = std::numeric_limits<double>::infinity();
    for (auto& e : routines_) {
        if (e->state->finished || e->state->stopped || !e->owner) continue;
        const auto& w = e->handle.promise().wait;
        if (w.kind == RoutineWait::Kind::RealSeconds) next = std::min(next, w.until);
    }
    return next;
}

}  // namespace Engine
