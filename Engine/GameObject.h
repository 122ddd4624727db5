#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Component.h"
#include "Engine/ComponentCast.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"
#include "Engine/TypeRegistry.h"
#include "Engine/Vector3.h"

namespace Engine {

class Scene;
class World;

// A node of a scene: a name, an active flag, a tag, a transform, components and ordered children.
class GameObject final : public Object {
public:
    // A new object, active, appended to `parent` or to the active scene.
    static GameObject* Create(const std::string& name = "GameObject", GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // The clickable area in screen units, when the object takes taps.
    std::optional<Rect> area;

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    Scene* scene() const;
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const { return children_.at(index).get(); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Moves under `newParent` (nullptr: a root of the active scene), as its last child.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);

    // A child by name or slash path, inactive ones included; each step looks at direct children only.
    GameObject* Find(const std::string& path) const;
    // Breadth-first search of all descendants by name, inactive ones included.
    GameObject* FindDeepChild(const std::string& name) const;

    // Components.
    template <class T>
    T* AddComponent();
    Component* AddComponent(const std::string& typeName);
    template <class T>
    T* GetComponent() const;
    Component* GetComponent(const std::string& typeName) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Global lookups over the loaded scenes, in load order and then the surviving objects,
    // depth-first in child order. Only active objects are found.
    static GameObject* FindGlobal(const std::string& nameOrPath);
    // Whether FindGlobal finds each of `names` (names alone, no paths), in one walk for them all.
    static std::vector<bool> FoundGlobal(std::span<const char* const> names);
    static bool AnyFoundGlobal(std::span<const char* const> names);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);

    // True only while its destruction runs at the end of a frame; lookups skip it then.
    bool isBeingDestroyed() const { return destroying_; }

    // Visits this object and its descendants depth-first, in child order.
    template <class F>
    void VisitDepthFirst(F&& fn, bool activeOnly = false);

private:
    friend class World;
    friend class Scene;
    friend class ObjectFile;
    explicit GameObject(std::string name);

    Component* Attach(std::unique_ptr<Component> c, const TypeRecord& type);
    // Attached without telling the world: for objects that never enter one.
    Component* AttachQuietly(std::unique_ptr<Component> c, const TypeRecord& type);
    // A copy of `original` and its descendants, nothing awake; the copies, depth first, go to
    // `made` when given. A component that cannot be copied is left out, logged.
    static std::unique_ptr<GameObject> CopyTree(const GameObject& original, std::vector<GameObject*>* made = nullptr);
    bool Findable() const { return !destroying_; }

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool destroying_ = false;
    Transform transform_{*this};
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots; children ask their root
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(Attach(std::make_unique<T>(), TypeRegistry::Record<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get()); t && c->IsAlive()) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    auto* self = const_cast<GameObject*>(this);
    T* found = nullptr;
    self->VisitDepthFirst(
        [&](GameObject& o) {
            if (!found) found = o.GetComponent<T>();
        },
        !includeInactive);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<GameObject*>(this)->VisitDepthFirst(
        [&](GameObject& o) {
            for (auto& c : o.components_)
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        },
        !includeInactive);
    return out;
}

template <class F>
void GameObject::VisitDepthFirst(F&& fn, bool activeOnly) {
    if (activeOnly && !activeSelf_) return;
    fn(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->VisitDepthFirst(fn, activeOnly);
}

}  // namespace Engine

#include "Engine/World.h"

template <class T>
T* Engine::GameObject::FindObjectOfType(bool includeInactive) {
    for (Scene* s : World::Current().LoadedScenes())
        for (auto& root : s->roots())
            if (root->Findable() && (includeInactive || root->activeSelf()))
                if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* Engine::Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
