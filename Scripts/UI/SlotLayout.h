#pragma once

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"
#include "Engine/Vector3.h"

// Lays out the active children of its object in rows, in child order, and gives each the
// clickable area of its cell where it stands on screen. The areas follow the children as their
// parents move (a panel sliding in), so a panel off screen takes no taps.
class SlotLayout : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Vector2 start;               // the first cell's centre, in this object's space
    Engine::Vector2 cell{240.0f, 260.0f};  // from one cell's centre to the next: right, and down a row
    Engine::Vector2 hitSize{200.0f, 200.0f};
    int columns = 5;

    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }
    void Apply();
};
