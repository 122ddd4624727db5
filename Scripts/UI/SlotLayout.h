#pragma once

#include <vector>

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

private:
    // What the last Apply saw and placed. A child's area is a function of its place and of the
    // transforms above it: while they all stand as they were, the area does too, and the walk up
    // to the screen for its position (every frame, for every slot) is skipped.
    struct Link {
        Engine::Vector3 position, scale;
        float rotation = 0.0f;
    };
    struct Placed {
        Engine::Vector3 local;
        Engine::Rect area;
    };
    std::vector<Link> chain_;  // this object's transform, then each parent's
    Engine::Vector2 placedHitSize_;
    std::vector<Placed> placed_;
};
