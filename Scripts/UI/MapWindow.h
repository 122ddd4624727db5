#pragma once

#include "Engine/Behaviour.h"
#include "Scripts/UI/WindowStack.h"

// What every mission's travel map does as a window over its room: the back button hidden while
// it shows, the dimmed panel, its place on the window stack, a conversation on screen ended when
// it closes, and no flag left behind however the window goes.
class MapWindow {
public:
    // `owner` shows: `onBack` is its own close, so the back key leaves it the way its button does.
    void Show(Engine::Behaviour* owner, WindowStack::BackAction onBack);
    // The map's close: gives the back button back and ends a conversation on screen.
    void Close(const Engine::Behaviour* owner);
    // Leaves the window stack, the back button as it is (the map goes with its room).
    void Drop(const Engine::Behaviour* owner);
    // However the window goes (its destruction), what Show raised is taken back, once.
    void Lower(const Engine::Behaviour* owner);
    bool Raised() const { return raised_; }
    // The dimmed backdrop, the owner's child "Panel": 0.5 while shown, 0 as it closes.
    static void SetPanelAlpha(const Engine::Behaviour* owner, float alpha);

private:
    bool raised_ = false;
};
