#pragma once

#include <cmath>

namespace Engine {

// Positions and scales. The game is 2D; z orders sprites and UI depth.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend bool operator==(Vector3 a, Vector3 b) = default;
};

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(Vector2 a, Vector2 b) = default;
};

// A clickable area in screen units: x, y is the lower-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
};

}  // namespace Engine
