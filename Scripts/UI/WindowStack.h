#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "Engine/Behaviour.h"

// The open windows, newest on top, and the one route of the back key (Escape, the phone's back
// key). A window joins with `Open` when it shows and leaves with `Close`; one whose object is
// destroyed (or asked to be) leaves by itself, so no window's state outlives it. A release of
// the back key is handled once per frame, by the first that applies of: the topmost window's
// back action, the scene's handler (a menu screen's own back), the fallback (the HUD's chain).
// Kept per World.
class WindowStack {
public:
    using BackAction = std::function<void()>;
    enum class Taker { None, Window, Scene, Fallback };

    // `window` shows: it goes on top (to the top again when it is already on). `onBack` answers
    // the back key while it is topmost; an empty one takes the key and does nothing.
    static void Open(Engine::Behaviour* window, BackAction onBack);
    static void Close(const Engine::Behaviour* window);
    // Leaves every window where it is; a room change does this.
    static void Clear();

    static bool Empty();
    static size_t Count();
    static Engine::Behaviour* Top();
    // The live windows, bottom first.
    static std::vector<Engine::Behaviour*> Windows();
    template <class T>
    static bool Contains() {
        for (Engine::Behaviour* window : Windows())
            if (dynamic_cast<T*>(window)) return true;
        return false;
    }

    // The back handler of the showing scene's screen, asked when no window is open; it goes with
    // its owner. A later call replaces it; a null owner removes it.
    static void SetSceneHandler(Engine::Behaviour* owner, BackAction onBack);
    // Asked last, when neither a window nor the scene took the key (the HUD's chain).
    static void SetFallback(Engine::Behaviour* owner, BackAction onBack);

    // This frame's release of the back key, handled the first time anyone asks in the frame;
    // later asks in the frame answer who took it. `None` when the key was not released.
    static Taker HandleBackKey();
};

// A window class's `Showing`: an instance of it is on the stack.
template <class T>
struct WindowShowing {
    operator bool() const { return WindowStack::Contains<T>(); }
};
