#pragma once

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Resources.h"

// The one-per-run pattern of the persistent managers that a scene may also bring.
namespace PersistentInstance {

// The live one; else the first one in the scene; else a new object `name` carrying one (awake at once).
template <class T>
T* Find(const Engine::Ref<T>& live, const char* name) {
    if (live) return live.Get();
    if (T* found = Engine::GameObject::FindObjectOfType<T>()) return found;
    return Engine::GameObject::Create(name)->template AddComponent<T>();
}

// From Awake: makes `self` the live one, kept across scene loads, and answers true; when another
// is live, destroys self's object and answers false.
template <class T>
bool Claim(Engine::Ref<T>& live, T* self) {
    if (live && live.Get() != self) {
        Engine::Destroy(self->gameObject());
        return false;
    }
    live = self;
    Engine::DontDestroyOnLoad(self->gameObject());
    return true;
}

}  // namespace PersistentInstance
