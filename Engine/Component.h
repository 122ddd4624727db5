#pragma once

#include <string>

#include "Engine/Object.h"

namespace Engine {

class GameObject;
class Transform;
struct TypeRecord;

// A piece of behaviour or data attached to a game object.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    // A component's name is its object's name.
    const std::string& name() const;
    const TypeRecord& Type() const { return *type_; }
    const std::string& TypeName() const;

    template <class T>
    T* GetComponent() const;  // defined with GameObject

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    const TypeRecord* type_ = nullptr;
};

}  // namespace Engine
