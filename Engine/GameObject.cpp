/*
 * Maintains the object tree. Ownership runs downward through unique pointers, from a scene's roots
 * to children and components, while parent_ and scene_ point back up. Scene and activity questions
 * climb to the root, so moving an object must rewrite both back pointers along with the owning
 * list. Changes of activity go to the current World, which also supplies the loaded scenes that
 * the global lookups walk.
 */
#include "Engine/GameObject.h"

#include <algorithm>
#include <deque>
#include <string_view>

#include "Engine/Behaviour.h"
#include "Engine/Debug.h"
#include "Engine/Scene.h"
#include "Engine/World.h"

namespace Engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children and components go first, while their parent still exists.
    children_.clear();
    // Marks every component before the first is freed, so a destructor that reaches a sibling
    // finds it already marked.
    for (auto& c : components_) c->MarkDead();
    components_.clear();
}

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    return World::Current().CreateObject(name, parent);
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    // Null for a tree that is in no scene, such as a fresh result of CopyTree.
    return o->scene_;
}

bool GameObject::activeInHierarchy() const {
    // One inactive ancestor is enough for false. A tree whose root has no scene counts as inactive
    // too, even with every flag set.
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
        if (!o->parent_) return o->scene_ != nullptr;
    }
    return false;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Taken before the flag changes, because the world is given the earlier state. Under an
    // inactive ancestor it is false before and after, yet the world is still told.
    const bool was = activeInHierarchy();
    activeSelf_ = value;
    if (scene()) World::Current().OnActiveChanged(*this, was);
}

int GameObject::GetSiblingIndex() const {
    // A detached object falls back to its own children, which never contain it, and so gets 0.
    const auto& list = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
    if (it == list->end()) return;
    auto self = std::move(*it);
    list->erase(it);
    // The object is already out of the list, so the index counts places among the others. With A,
    // B, C, moving A to 1 gives B, A, C; an index of 9 is cut to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, std::move(self));
}

// Relies on the clamp in SetSiblingIndex to cut the huge index down to the end of the list.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ && (newParent || scene_)) return;
    // Starts at newParent itself, so an object cannot become its own parent either. A cycle would
    // make the climbs to the root endless.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            Debug::LogError("SetParent: \"" + name_ + "\" cannot become a child of its own descendant");
            return;
        }
    World& world = World::Current();
    // Activity, position and scene are read while the old ancestors are still in place; after the
    // move they would describe the new spot.
    const bool was = activeInHierarchy();
    const Vector3 worldPos = transform_.position();
    Scene* oldScene = scene();
    auto* from = parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
    if (!from) return;  // detached objects are reparented by their builder
    auto it = std::find_if(from->begin(), from->end(), [this](auto& p) { return p.get() == this; });
    // Holds ownership between the two lists; erasing the entry without this would destroy the
    // object.
    auto self = std::move(*it);
    from->erase(it);
    if (newParent) {
        parent_ = newParent;
        scene_ = nullptr;
        newParent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        // Stays in the scene of its old root; the active scene serves only a tree that had none.
        scene_ = oldScene ? oldScene : &world.ActiveScene();
        scene_->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) transform_.SetPosition(worldPos);
    // Unlike SetActive, this tells the world only when the effective state really changed.
    if (was != activeInHierarchy()) world.OnActiveChanged(*this, was);
}

GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* cur = this;
    size_t start = 0;
    // The <= lets a trailing slash yield one last, empty part: "Items/" looks for a child with an
    // empty name under Items.
    while (cur && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        // The first match is final, with no way back: if two children are named A and only the
        // second holds B, "A/B" finds nothing.
        for (auto& c : cur->children_)
            if (c->name_ == part && c->Findable()) {
                next = c.get();
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

GameObject* GameObject::FindDeepChild(const std::string& name) const {
    std::deque<const GameObject*> queue;
    for (auto& c : children_) queue.push_back(c.get());
    while (!queue.empty()) {
        const GameObject* o = queue.front();
        queue.pop_front();
        if (o->name_ == name && o->Findable()) return const_cast<GameObject*>(o);
        // Added at the back, so a whole level is checked before the next. Children of an object
        // being destroyed are queued as well and can still match.
        for (auto& c : o->children_) queue.push_back(c.get());
    }
    return nullptr;
}

Component* GameObject::Attach(std::unique_ptr<Component> c, const TypeRecord& type) {
    // The back pointer and type are set before the world hears of the component.
    Component* raw = AttachQuietly(std::move(c), type);
    if (World* w = World::CurrentOrNull()) w->OnAttached(*raw);
    return raw;
}

Component* GameObject::AttachQuietly(std::unique_ptr<Component> c, const TypeRecord& type) {
    c->gameObject_ = this;
    // Only the record's address is kept, so the record must outlive the component.
    c->type_ = &type;
    components_.push_back(std::move(c));
    return components_.back().get();
}

std::unique_ptr<GameObject> GameObject::CopyTree(const GameObject& original, std::vector<GameObject*>* made) {
    auto copy = std::unique_ptr<GameObject>(new GameObject(original.name_));
    // Recorded before the recursion, so a parent comes ahead of its children.
    if (made) made->push_back(copy.get());
    copy->activeSelf_ = original.activeSelf_;
    copy->tag_ = original.tag_;
    copy->area = original.area;
    copy->transform_.localPosition = original.transform_.localPosition;
    copy->transform_.localScale = original.transform_.localScale;
    copy->transform_.localRotationZ = original.transform_.localRotationZ;
    for (auto& c : original.components_) {
        if (!c->IsAlive()) continue;
        if (!c->Type().clone) {
            Debug::LogError("Instantiate: a " + c->TypeName() + " cannot be copied; the copy of \"" + original.name_ +
                            "\" goes without it");
            continue;
        }
        auto cc = c->Type().clone(*c);
        // Cleared before Attach, so the world never meets a copy that claims to be awake or
        // started.
        if (auto* b = ComponentCast<Behaviour>(cc.get())) b->awoken_ = b->started_ = b->onEnableCalled_ = false;
        copy->Attach(std::move(cc), c->Type());
    }
    for (auto& child : original.children_) {
        // The child's components are attached while it has no parent yet. No scene is set either,
        // so the tree stays detached until the caller places it.
        auto cc = CopyTree(*child, made);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

Component* GameObject::AddComponent(const std::string& typeName) {
    const TypeRecord* record = TypeRegistry::Find(typeName);
    // A registered type without a factory is refused just like an unknown one.
    if (!record || !record->factory) {
        Debug::LogError("AddComponent: unknown component type \"" + typeName + "\"");
        return nullptr;
    }
    return Attach(record->factory(), *record);
}

std::vector<Component*> ComponentsOf(GameObject* object) {
    std::vector<Component*> out;
    for (auto& c : object->components())
        if (c->IsAlive()) out.push_back(c.get());
    return out;
}

Component* GameObject::GetComponent(const std::string& typeName) const {
    for (auto& c : components_)
        if (c->IsAlive() && c->Type().IsA(typeName)) return c.get();
    return nullptr;
}

namespace {

// Depth-first over active objects: the first whose name matches `first`, then the rest of the path
// through active children.
GameObject* FindPath(GameObject& o, const std::string& first, const std::string& rest, bool rootsOnly) {
    // Cuts off the whole branch, so nothing below such an object is looked at.
    if (!o.activeSelf() || o.isBeingDestroyed()) return nullptr;
    if (o.name() == first) {
        if (rest.empty()) return &o;
        // Find also passes through inactive children, hence the check on the hit. When it fails,
        // the search goes on below for another object named `first`.
        if (GameObject* hit = o.Find(rest); hit && hit->activeInHierarchy()) return hit;
    }
    if (rootsOnly) return nullptr;
    for (size_t i = 0; i < o.childCount(); ++i)
        if (GameObject* hit = FindPath(*o.GetChild(i), first, rest, false)) return hit;
    return nullptr;
}

}  // namespace

GameObject* GameObject::FindGlobal(const std::string& nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    // A leading slash ties the first name to the roots: "/Canvas/Panel" gives first "Canvas" and
    // rest "Panel". With no further slash, `first` takes everything and `rest` is empty.
    const bool rootsOnly = nameOrPath[0] == '/';
    const std::string path = rootsOnly ? nameOrPath.substr(1) : nameOrPath;
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    for (Scene* s : World::Current().LoadedScenes())
        for (size_t i = 0; i < s->roots().size(); ++i)
            if (GameObject* hit = FindPath(*s->roots()[i], first, rest, rootsOnly)) return hit;
    return nullptr;
}

namespace {

// Which of `names` FindGlobal finds, walking until `enough` of them are found.
std::vector<bool> Found(std::span<const char* const> names, size_t enough) {
    // The views point into the caller's strings, which must stay alive during the walk.
    std::vector<std::string_view> wanted(names.begin(), names.end());
    std::vector<bool> found(names.size(), false);
    size_t left = enough;
    // The objects FindPath looks at: active ones, none being destroyed, nor below one.
    auto visit = [&](auto& self, const GameObject& o) -> void {
        if (left == 0 || !o.activeSelf() || o.isBeingDestroyed()) return;
        // Goes on after a hit, so a name listed twice gets both entries: for A, A, B one object A
        // brings `left` from 3 to 1.
        for (size_t i = 0; i < wanted.size() && left > 0; ++i)
            if (!found[i] && o.name() == wanted[i]) {
                found[i] = true;
                --left;
            }
        for (size_t i = 0; i < o.childCount(); ++i) self(self, *o.GetChild(i));
    };
    for (Scene* s : World::Current().LoadedScenes())
        for (size_t i = 0; i < s->roots().size(); ++i) visit(visit, *s->roots()[i]);
    return found;
}

}  // namespace

std::vector<bool> GameObject::FoundGlobal(std::span<const char* const> names) { return Found(names, names.size()); }

bool GameObject::AnyFoundGlobal(std::span<const char* const> names) {
    // The first one found is enough, as a lookup of each in turn stops at the first.
    const std::vector<bool> found = Found(names, 1);
    return std::find(found.begin(), found.end(), true) != found.end();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (Scene* s : World::Current().LoadedScenes())
        for (size_t i = 0; i < s->roots().size(); ++i)
            s->roots()[i]->VisitDepthFirst(
                [&](GameObject& o) {
                    // An object being destroyed is left out, but its children are still visited,
                    // unlike in FindPath.
                    if (o.tag_ == tag && o.Findable()) out.push_back(&o);
                },
                true);
    return out;
}

}  // namespace Engine
