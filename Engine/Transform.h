#pragma once

#include "Engine/Vector3.h"

namespace Engine {

class GameObject;

// Position, scale and z rotation (degrees) of an object, relative to its parent.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vector3 localPosition;
    Vector3 localScale{1.0f, 1.0f, 1.0f};
    float localRotationZ = 0.0f;

    Vector3 position() const;  // world position
    void SetPosition(Vector3 world);
    float rotationZ() const;
    Vector3 lossyScale() const;

    GameObject& gameObject() const { return owner_; }

    // Maps a point in this transform's local space to world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    GameObject& owner_;
};

}  // namespace Engine
