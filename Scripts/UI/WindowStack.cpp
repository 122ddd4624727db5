/*
 * Keeps the open windows in a vector whose back is the top, and gives each release of Escape to a
 * single taker. All state sits in one StackState service of the current World, whose constructor
 * also registers a frame system that asks for the key. Queries prune dead windows before they
 * answer, so a window that goes without calling Close is never returned or counted. HandleBackKey
 * remembers the frame and the taker, so several askers in one frame share one answer.
 */
#include "Scripts/UI/WindowStack.h"

#include <algorithm>
#include <cstdint>

#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Ref.h"
#include "Engine/Time.h"
#include "Engine/World.h"
#include "Scripts/Constants/General.h"

namespace {

struct Entry {
    Engine::Ref<Engine::Behaviour> window;
    WindowStack::BackAction onBack;
};

struct Handler {
    Engine::Ref<Engine::Behaviour> owner;
    WindowStack::BackAction onBack;
    bool Live() const { return static_cast<bool>(owner); }
};

// A window whose destruction has been requested counts as gone already, although the reference
// still finds it.
bool Live(const Engine::Ref<Engine::Behaviour>& ref) {
    Engine::Behaviour* window = ref.Get();
    return window && !window->gameObject()->IsDestroyRequested();
}

struct StackState {
    std::vector<Entry> entries;
    Handler scene, fallback;
    // The frame of the last handled release; together with `taker` it answers later asks in that
    // frame without running the action again.
    int64_t handledFrame = -1;
    WindowStack::Taker taker = WindowStack::Taker::None;

    explicit StackState(Engine::World& world) {
        // Nobody may have asked in a frame with nothing but windows open: the stack asks itself.
        world.AddFrameSystem(Engine::World::Phase::Tweens, [] { WindowStack::HandleBackKey(); });
    }

    void Prune() {
        std::erase_if(entries, [](const Entry& e) { return !Live(e.window); });
    }
};

StackState& State() { return Engine::World::Current().Service<StackState>(); }

}  // namespace

// Derived from the stack on each read, so the flag cannot get out of step with the open windows.
bool General::ModalFlag::Get() { return !WindowStack::Empty(); }

void WindowStack::Open(Engine::Behaviour* window, BackAction onBack) {
    if (!window) return;
    StackState& s = State();
    // Dropping an earlier entry first keeps each window on the stack at most once: opening A, B,
    // then A again leaves B, A, with A's newer action.
    std::erase_if(s.entries, [window](const Entry& e) { return e.window.Get() == window; });
    s.entries.push_back({Engine::Ref<Engine::Behaviour>(window), std::move(onBack)});
}

void WindowStack::Close(const Engine::Behaviour* window) {
    std::erase_if(State().entries, [window](const Entry& e) { return e.window.Get() == window; });
}

void WindowStack::Clear() { State().entries.clear(); }

bool WindowStack::Empty() { return Count() == 0; }

size_t WindowStack::Count() {
    StackState& s = State();
    s.Prune();
    return s.entries.size();
}

Engine::Behaviour* WindowStack::Top() {
    StackState& s = State();
    s.Prune();
    return s.entries.empty() ? nullptr : s.entries.back().window.Get();
}

std::vector<Engine::Behaviour*> WindowStack::Windows() {
    StackState& s = State();
    s.Prune();
    std::vector<Engine::Behaviour*> out;
    for (const Entry& e : s.entries) out.push_back(e.window.Get());
    return out;
}

void WindowStack::SetSceneHandler(Engine::Behaviour* owner, BackAction onBack) {
    // With a null owner the passed action is discarded, and the handler is skipped because it is
    // not live.
    State().scene = {Engine::Ref<Engine::Behaviour>(owner), owner ? std::move(onBack) : BackAction{}};
}

void WindowStack::SetFallback(Engine::Behaviour* owner, BackAction onBack) {
    State().fallback = {Engine::Ref<Engine::Behaviour>(owner), owner ? std::move(onBack) : BackAction{}};
}

WindowStack::Taker WindowStack::HandleBackKey() {
    // Tested before the saved answer is looked at, so a taker from an earlier release is not
    // reported in a frame without one.
    if (!Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) return Taker::None;
    StackState& s = State();
    const int64_t frame = Engine::Time::frameCount();
    if (s.handledFrame == frame) return s.taker;
    // Marked before the action runs: an action that itself asks for the back key gets the saved
    // taker and does not start a second time.
    s.handledFrame = frame;
    s.Prune();
    // The action is copied out first: it may open or close windows, or replace the handlers.
    BackAction action;
    if (!s.entries.empty()) {
        s.taker = Taker::Window;
        action = s.entries.back().onBack;
    } else if (s.scene.Live()) {
        s.taker = Taker::Scene;
        action = s.scene.onBack;
    } else if (s.fallback.Live()) {
        s.taker = Taker::Fallback;
        action = s.fallback.onBack;
    } else {
        s.taker = Taker::None;
    }
    const Taker taker = s.taker;
    if (action) action();
    return taker;
}
