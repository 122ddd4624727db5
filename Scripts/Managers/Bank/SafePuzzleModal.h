#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/WindowStack.h"

// The safe's combination: three rings of twelve numbers. A tap on a ring's left half turns it one
// place one way, on its right half the other; the safe opens when every column adds up to 12.
class SafePuzzleModal : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    using Ring = std::vector<int>;

    static void Describe(Engine::TypeInfo& t);

    static constexpr const char* ObjectName = "SafePuzzleModal";
    static constexpr int Sum = 12;
    static inline const WindowShowing<SafePuzzleModal> Showing{};

    static const std::array<Ring, 3>& DefaultRings();
    // Moves the last number to the front (a turn to the left) or the first to the end.
    static void MoveLeft(Ring& ring);
    static void MoveRight(Ring& ring);
    static bool Solved(const Ring& ring1, const Ring& ring2, const Ring& ring3);
    // Whether `ring` is `of` turned some number of places (the same numbers in the same cycle).
    static bool IsRotationOf(const Ring& ring, const Ring& of);
    // The angle after one turn: 30 degrees in the given direction, back to 0 at a full turn.
    static float NextAngle(float angle, int direction);

    Engine::Ref<Engine::GameObject> ring1, ring2, ring3;  // the rings' images
    std::array<Ring, 3> lists;
    std::array<float, 3> angles{};
    Action successCallback;
    bool done = false;  // solved; the success is on its way

    void Awake() override;
    void Show(Action callback);
    void RotateRing(int num);
    void Close();
    void Success();

private:
    void Destroy();
    Engine::GameObject* RingObject(size_t index) const;
    void Turn(size_t index, int direction);
};
