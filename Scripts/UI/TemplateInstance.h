#pragma once

#include <string>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Resources.h"

// A new object from the template at `path` (the last child of `parent` when given) and its
// component T; null, logged, when the template is missing or malformed or carries no T (then
// nothing of it stays).
template <class T>
T* InstantiateTemplate(const char* path, Engine::GameObject* parent = nullptr) {
    auto file = Engine::Resources::Load(path);
    Engine::GameObject* object = file ? Engine::Instantiate(file, parent) : nullptr;
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) {
        Engine::Debug::LogError(std::string(path) + ": no usable template");
        if (object) Engine::Destroy(object);
    }
    return component;
}
