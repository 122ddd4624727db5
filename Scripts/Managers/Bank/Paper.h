#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/PointerHandlers.h"
#include "Engine/TypeInfo.h"

// One strip of the shredded papers ("Paper1" .. "Paper7"), in slot `pos` from the left.
class Paper : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::TypeInfo& t);

    std::string over;    // the selected look
    std::string normal;  // the unselected look
    bool selected = false;
    int pos = 0;

    void OnPointerClick(Engine::PointerEventData& data) override;
    void Select(bool on);
    // Moves the strip to the slot at local x `x`; its clickable area goes with it.
    void PlaceAt(int slot, float x);
    // Runs the window's closing control.
    void Success();
};
