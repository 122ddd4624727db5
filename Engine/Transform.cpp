/*
 * Converts points, rotation and scale between an object's local space and the world by walking up
 * its parents. Nothing is cached, so a change to a parent shows in the next call, and each call
 * costs one step per ancestor.
 */
#include "Engine/Transform.h"

#include <cmath>
#include <numbers>

#include "Engine/GameObject.h"

namespace Engine {

namespace {

// Turns the point about the z axis and leaves z alone: 90 degrees takes (1, 0) to (0, 1).
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const double r = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    return {static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c), v.z};
}

}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    // The order is scale, rotate, move. With scale 2, rotation 90 and position (5, 0), the point
    // (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
    Vector3 p = Rotate(scaled, localRotationZ) + localPosition;
    if (GameObject* parent = owner_.parent()) return parent->transform().TransformPoint(p);
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = world;
    // Undoes the steps in reverse, so the outermost parent comes off first and this object's scale
    // last.
    if (GameObject* parent = owner_.parent()) p = parent->transform().InverseTransformPoint(world);
    p = Rotate(p - localPosition, -localRotationZ);
    // A scale of 0 cannot be undone, so that coordinate becomes 0 instead of infinity or NaN.
    auto div = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {div(p.x, localScale.x), div(p.y, localScale.y), div(p.z, localScale.z)};
}

Vector3 Transform::position() const {
    // Only the parent's transform applies, since an object's own scale and rotation do not move
    // its origin.
    if (GameObject* parent = owner_.parent()) return parent->transform().TransformPoint(localPosition);
    return localPosition;
}

void Transform::SetPosition(Vector3 world) {
    if (GameObject* parent = owner_.parent())
        localPosition = parent->transform().InverseTransformPoint(world);
    else
        localPosition = world;
}

float Transform::rotationZ() const {
    float r = localRotationZ;
    // A plain sum that is not wrapped: 350 under a parent at 20 gives 370.
    for (GameObject* p = owner_.parent(); p; p = p->parent()) r += p->transform().localRotationZ;
    return r;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (GameObject* p = owner_.parent(); p; p = p->parent()) {
        const Vector3& ps = p->transform().localScale;
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

}  // namespace Engine
