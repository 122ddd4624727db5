/*
 * Runs the engine's frame and carries objects through their lives: built or copied, woken,
 * started, visited by hooks, retired and freed. A scene owns its root objects and a parent owns
 * its children, while the behaviour lists hold Refs, which are empty once their target is
 * destroyed. Starts, requested destroys and queued scene loads wait for fixed points in Frame;
 * LoadSceneNow and the attach, activate and enable paths act at once. Flags on each behaviour
 * record which hooks it has had, and they change before the hook runs, so a hook that triggers the
 * same path again does not get called twice.
 */
#include "Engine/World.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>

#include "Engine/AppState.h"
#include "Engine/AssetError.h"
#include "Engine/Behaviour.h"
#include "Engine/Debug.h"
#include "Engine/EngineLog.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/InputState.h"
#include "Engine/ObjectFile.h"
#include "Engine/RandomSource.h"
#include "Engine/SettingsStorage.h"
#include "Engine/StartupHooks.h"
#include "Engine/TypeRegistry.h"

namespace Engine {

namespace {
// The newest living world. Each world remembers the one before it in `previous_` and puts it back
// when it ends, so nested worlds must end in the reverse order of their making.
World* gCurrent = nullptr;
}  // namespace

// Members are built in the order the header declares them, `options_` first, so the later ones
// read `options_` and not the parameter, which has been moved from by then.
World::World(WorldOptions options)
    : options_(std::move(options)),
      previous_(gCurrent),
      scheduler_(*this),
      log_(std::make_unique<EngineLog>(options_.echoLog)),
      random_(std::make_unique<RandomSource>(options_.seed)),
      input_(std::make_unique<InputState>()),
      events_(std::make_unique<EventSystem>(*this)),
      app_(std::make_unique<AppState>()) {
    // Set only once the members exist: whatever asks for the current world while they are being
    // built still gets the previous one.
    gCurrent = this;
    clock_.fixedDeltaTime = options_.fixedDeltaTime;
    app_->persistentDataPath = options_.dataDir;
    app_->dataPath = options_.assetsRoot;
    const char* home = std::getenv("HOME");
    app_->desktopPath = (home ? std::string(home) : std::string(".")) + "/Desktop";
    // ActiveScene() takes the back of `scenes_`, so there has to be a scene before the first load;
    // objects created until then become its roots.
    scenes_.push_back(std::make_unique<Scene>("Untitled"));
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

// Order matters here: objects go first, because their OnDisable and OnDestroy may still use
// settings, services and the current world. Settings are saved next, then the services go, and
// only then does the previous world become current again.
World::~World() {
    shuttingDown_ = true;
    // Everything is destroyed with its hooks, as at the end of a run.
    for (auto* s : LoadedScenes())
        while (!s->roots_.empty()) DestroyNow(*s->roots_.back());
    if (settings_) settings_->Save();
    while (!services_.empty()) {
        // Taking the slot out first means a service whose destructor looks up services cannot find
        // itself half destroyed. The loop tests the list anew each time, so a service made during
        // this teardown is destroyed too.
        auto last = std::move(services_.back().object);  // out of the list before it goes
        services_.pop_back();
        last.reset();
    }
    gCurrent = previous_;
}

World& World::Current() {
    if (!gCurrent) {
        Debug::LogError("no engine world is running");
        std::abort();
    }
    return *gCurrent;
}

World* World::CurrentOrNull() { return gCurrent; }

// Opened on first use. Frame looks at `settings_` directly instead of calling this, so a run that
// never touches its settings never opens the storage.
SettingsStorage& World::settings() {
    if (!settings_)
        settings_ = std::make_unique<SettingsStorage>(options_.settingsInMemory ? SettingsStorage::kInMemory : options_.dataDir + "/prefs.db");
    return *settings_;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    out.push_back(persistent_.get());
    return out;
}

std::string World::ScenePath(const std::string& name) const { return options_.assetsRoot + "/Scenes/" + name + ".json"; }

std::string World::AssetPath(const std::string& resourcePath) const { return options_.assetsRoot + "/" + resourcePath; }

// The cache key is the path alone, so `scene` counts only on the first successful load of a path.
// Failures are not cached: a missing or malformed file is tried again, and reported again, on the
// next call.
std::shared_ptr<const ObjectFile> World::LoadFile(const std::string& path, bool scene, bool reportMissing) {
    if (auto it = files_.find(path); it != files_.end()) return it->second;
    try {
        auto file = ObjectFile::LoadIfPresent(path, scene ? ObjectFile::Kind::Scene : ObjectFile::Kind::Template);
        if (!file) {
            if (reportMissing) Debug::LogMiss(scene ? "scene" : "template", path);
            return nullptr;
        }
        files_[path] = file;
        return file;
    } catch (const AssetError& e) {
        Debug::LogError(e.what());
        return nullptr;
    }
}

// ---- objects and lifecycle ----

GameObject* World::Adopt(std::unique_ptr<GameObject> owned, GameObject* parent) {
    // Runs no hooks: callers activate the object afterwards, so that Awake already sees its parent
    // or scene. Only a root is given a scene here; a child is reached through its parent.
    GameObject* o = owned.get();
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        o->scene_ = &ActiveScene();
        ActiveScene().roots_.push_back(std::move(owned));
    }
    return o;
}

GameObject* World::CreateObject(const std::string& name, GameObject* parent) {
    return Adopt(std::unique_ptr<GameObject>(new GameObject(name)), parent);
}

// Uses only the first root the file builds; further roots are freed on return. Gives nullptr when
// building fails or yields nothing.
GameObject* World::Instantiate(const ObjectFile& source, GameObject* parent) {
    std::vector<std::unique_ptr<GameObject>> roots;
    try {
        roots = source.Build();
    } catch (const AssetError& e) {
        Debug::LogError(e.what());
        return nullptr;
    }
    if (roots.empty()) return nullptr;
    if (source.kind() == ObjectFile::Kind::Template) roots.front()->SetName(roots.front()->name() + "(Clone)");
    GameObject* o = Adopt(std::move(roots.front()), parent);
    // Asked only after Adopt, since the answer depends on the parent: a copy placed under an
    // inactive parent gets no Awake until that parent is activated.
    if (o->activeInHierarchy()) Activate(*o);
    return o;
}

// With a parent given, the copied local values stay as they are and are now read relative to the
// new parent. Without one, world values replace them: an original at local x = 2 under an
// unrotated, unscaled parent at x = 10 gives a root copy at x = 12.
GameObject* World::Clone(const GameObject& original, GameObject* parent) {
    auto copy = GameObject::CopyTree(original);
    copy->SetName(original.name() + "(Clone)");
    if (!parent) {
        // Without a parent the copy stands where the original stands in the world.
        copy->transform_.localPosition = original.transform().position();
        copy->transform_.localRotationZ = original.transform().rotationZ();
        copy->transform_.localScale = original.transform().lossyScale();
    }
    GameObject* o = Adopt(std::move(copy), parent);
    if (o->activeInHierarchy()) Activate(*o);
    return o;
}

namespace {

// Whether `b`'s own class gives `hook` a body: the base's is empty, so a behaviour without one
// need not be visited for it. GCC resolves a bound member pointer to the function it would call.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
using HookFn = void (*)(Behaviour*);
// The comparison is with Behaviour's own body, so a class that inherits its Update from a class in
// between counts as having one.
bool OverridesUpdate(Behaviour& b) { return HookFn(b.*(&Behaviour::Update)) != HookFn(&Behaviour::Update); }
bool OverridesLateUpdate(Behaviour& b) { return HookFn(b.*(&Behaviour::LateUpdate)) != HookFn(&Behaviour::LateUpdate); }
bool OverridesFixedUpdate(Behaviour& b) { return HookFn(b.*(&Behaviour::FixedUpdate)) != HookFn(&Behaviour::FixedUpdate); }
#pragma GCC diagnostic pop
#else
// Other compilers put each behaviour in all three lists. The hooks run the same, with some calls
// to empty bodies.
bool OverridesUpdate(Behaviour&) { return true; }
bool OverridesLateUpdate(Behaviour&) { return true; }
bool OverridesFixedUpdate(Behaviour&) { return true; }
#endif

// The per-frame hooks a behaviour may leave empty; other hooks are always called.
enum class FrameHook { Other, Update, LateUpdate, FixedUpdate };

// Compares the text, so the spelling must match exactly; any other name gives Other and a walk
// over all behaviours.
FrameHook FrameHookOf(const char* hook) {
    if (std::strcmp(hook, "Update") == 0) return FrameHook::Update;
    if (std::strcmp(hook, "LateUpdate") == 0) return FrameHook::LateUpdate;
    if (std::strcmp(hook, "FixedUpdate") == 0) return FrameHook::FixedUpdate;
    return FrameHook::Other;
}

// The index of a per-frame hook in `World::frameHooks_` and in `kOverrides`.
size_t HookIndex(FrameHook hook) { return static_cast<size_t>(hook) - 1; }

// The order must follow FrameHook, less one for Other: Update is 0, LateUpdate 1, FixedUpdate 2.
// Other has no index, as 0 - 1 wraps to a huge size_t, so callers rule it out before they ask for
// one.
constexpr bool (*kOverrides[])(Behaviour&) = {OverridesUpdate, OverridesLateUpdate, OverridesFixedUpdate};

}  // namespace

// Enters a new behaviour in the lists and, on an active object, runs Awake and OnEnable before
// returning. Start is left to RunStarts. Components that are not behaviours need none of this.
void World::OnAttached(Component& c) {
    auto* b = ComponentCast<Behaviour>(&c);
    if (!b) return;
    behaviours_.push_back(Ref<Behaviour>(b));
    for (size_t i = 0; i < std::size(kOverrides); ++i)
        if (kOverrides[i](*b)) frameHooks_[i].push_back(Ref<Behaviour>(b));
    toStart_.push_back(Ref<Behaviour>(b));
    startsMayBeDue_ = true;
    if (c.gameObject()->activeInHierarchy()) {
        Awaken(*b);
        // Everything is checked again because Awake has just run: it may have disabled the
        // behaviour, switched its object off, or toggled `enabled` so that OnEnabledChanged has
        // already called OnEnable.
        if (b->IsAlive() && b->enabled_ && !b->onEnableCalled_ && b->gameObject()->activeInHierarchy()) {
            b->onEnableCalled_ = true;
            RunSafely("OnEnable", *b, [b] { b->OnEnable(); });
        }
    }
}

// An exception ends only the hook that threw it; it is logged with the hook, type and object name,
// and the caller goes on to the next behaviour. The flags set before the hook stay set, so a
// failed Awake or Start is not tried again.
void World::RunSafely(const char* hook, Component& c, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(hook) + " of " + c.TypeName() + " on \"" + c.name() + "\" failed: " + e.what());
    } catch (...) {
        Debug::LogError(std::string(hook) + " of " + c.TypeName() + " on \"" + c.name() + "\" failed");
    }
}

// Runs Awake once in a behaviour's life, whichever path gets here first: attaching, activation or
// enabling.
void World::Awaken(Behaviour& b) {
    if (b.awoken_) return;
    b.awoken_ = true;
    startsMayBeDue_ = true;
    RunSafely("Awake", b, [&b] { b.Awake(); });
}

// Objects and components are gathered as Refs before any hook runs, because a hook may add, remove
// or destroy them. Those that die meanwhile come back null and are skipped; those added meanwhile
// are handled by OnAttached.
void World::Activate(GameObject& object) {
    startsMayBeDue_ = true;
    // Pre-order over the objects that are now active in the hierarchy: Awake, then OnEnable, per component.
    std::vector<Ref<GameObject>> order;
    object.VisitDepthFirst([&](GameObject& o) { order.push_back(Ref<GameObject>(&o)); }, true);
    for (auto& ref : order) {
        GameObject* o = ref.Get();
        if (!o || !o->activeInHierarchy()) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : o->components_) comps.push_back(Ref<Component>(c.get()));
        for (auto& cref : comps) {
            auto* b = ComponentCast<Behaviour>(cref.Get());
            if (!b) continue;
            // Comes before the `enabled_` test: a disabled behaviour on an active object still
            // gets Awake, while its OnEnable waits until it is enabled.
            Awaken(*b);
            if (b->IsAlive() && b->enabled_ && !b->onEnableCalled_ && o->activeInHierarchy()) {
                b->onEnableCalled_ = true;
                RunSafely("OnEnable", *b, [b] { b->OnEnable(); });
            }
        }
    }
}

// The objects are already inactive by now, so the walk must include inactive ones. An object that
// an earlier OnDisable has made active again is passed over.
void World::Deactivate(GameObject& object) {
    std::vector<Ref<GameObject>> order;
    object.VisitDepthFirst([&](GameObject& o) { order.push_back(Ref<GameObject>(&o)); }, false);
    for (auto& ref : order) {
        GameObject* o = ref.Get();
        if (!o || o->activeInHierarchy()) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : o->components_) comps.push_back(Ref<Component>(c.get()));
        for (auto& cref : comps) {
            auto* b = ComponentCast<Behaviour>(cref.Get());
            if (!b) continue;
            // Routines stop with their object's deactivation, as they do in the engine this replaces.
            scheduler_.StopAll(*b);
            if (b->onEnableCalled_) {
                b->onEnableCalled_ = false;
                RunSafely("OnDisable", *b, [b] { b->OnDisable(); });
            }
        }
    }
}

// Compares the state in the hierarchy, not the object's own switch: switching on a child of an
// inactive parent goes from false to false and runs no hooks.
void World::OnActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
    const bool now = object.activeInHierarchy();
    if (now == wasActiveInHierarchy) return;
    if (now)
        Activate(object);
    else
        Deactivate(object);
}

// On an inactive object nothing happens yet; Activate reads `enabled_` when the object comes on.
void World::OnEnabledChanged(Behaviour& b) {
    if (!b.gameObject() || !b.gameObject()->activeInHierarchy()) return;
    if (b.enabled_) startsMayBeDue_ = true;
    if (b.enabled_ && !b.onEnableCalled_) {
        Awaken(b);
        b.onEnableCalled_ = true;
        RunSafely("OnEnable", b, [&b] { b.OnEnable(); });
    } else if (!b.enabled_ && b.onEnableCalled_) {
        b.onEnableCalled_ = false;
        RunSafely("OnDisable", b, [&b] { b.OnDisable(); });
    }
}

// A null or dead object is ignored. A delay counts in game time, so it stretches when time is
// slowed: asked at time 10 with delay 2, it falls due when the clock reaches 12. Without a delay
// the object lives on until RunDestroys, near the end of the frame.
void World::RequestDestroy(Object* object, float delaySeconds) {
    if (!object || !object->IsAlive()) return;
    if (delaySeconds > 0.0f) {
        timedDestroys_.push_back({Ref<Object>(object), clock_.time + delaySeconds});
        return;
    }
    object->destroyRequested_ = true;
    toDestroy_.push_back(Ref<Object>(object));
}

void Destroy(Object* object, float delaySeconds) {
    if (World* w = World::CurrentOrNull()) w->RequestDestroy(object, delaySeconds);
}

// Moves the whole tree that holds the object, because only roots belong to a scene. Just the
// owning pointer changes lists: the object keeps its address and no hooks run.
void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == persistent_.get()) return;
    Scene* from = root->scene_;
    if (!from) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [root](auto& p) { return p.get() == root; });
    if (it == from->roots_.end()) return;
    auto owned = std::move(*it);
    from->roots_.erase(it);
    root->scene_ = persistent_.get();
    persistent_->roots_.push_back(std::move(owned));
}

// Ends the component's scheduled work and marks it dead without freeing it.
void World::Retire(Component& c) {
    if (auto* b = ComponentCast<Behaviour>(&c)) scheduler_.KillOwner(*b);
    c.MarkDead();
}

void World::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    object.VisitDepthFirst([&](GameObject& o) { subtree.push_back(&o); }, false);
    // The whole subtree is marked before any hook runs, so a queued request for one of these
    // objects is skipped by RunDestroys.
    for (auto* o : subtree) o->destroying_ = true;
    // Read once up front, so what the hooks do to the object's active state cannot change which
    // behaviours get OnDisable.
    const bool wasActive = object.activeInHierarchy();
    // OnDisable for what was enabled, then OnDestroy for what was awake, depth-first.
    for (auto* o : subtree)
        for (size_t i = 0; i < o->components_.size(); ++i)
            if (auto* b = ComponentCast<Behaviour>(o->components_[i].get()); b && wasActive && b->onEnableCalled_) {
                b->onEnableCalled_ = false;
                RunSafely("OnDisable", *b, [b] { b->OnDisable(); });
            }
    // A separate pass, so every OnDisable in the subtree comes before the first OnDestroy. A
    // behaviour that never had Awake gets no OnDestroy.
    for (auto* o : subtree)
        for (size_t i = 0; i < o->components_.size(); ++i)
            if (auto* b = ComponentCast<Behaviour>(o->components_[i].get()); b && b->awoken_)
                RunSafely("OnDestroy", *b, [b] { b->OnDestroy(); });
    // Nothing is marked dead until all hooks have run, so during OnDestroy the rest of the subtree
    // can still be reached.
    for (auto* o : subtree) {
        for (auto& c : o->components_) Retire(*c);
        o->MarkDead();
    }
    // Unlink and free.
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (object.parent_)
        list = &object.parent_->children_;
    else if (object.scene_)
        list = &object.scene_->roots_;
    if (list) {
        auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == &object; });
        if (it != list->end()) {
            // Held here while its slot is erased, so the list no longer contains the object when
            // its destructor runs.
            auto owned = std::move(*it);
            list->erase(it);
            owned.reset();
        }
    }
}

// The same order as for a whole object, for one component; the object stays. The erase at the end
// frees `c`, so neither this method nor its caller may touch it afterwards.
void World::DestroyComponentNow(Component& c) {
    GameObject* o = c.gameObject();
    if (auto* b = ComponentCast<Behaviour>(&c)) {
        if (b->onEnableCalled_) {
            b->onEnableCalled_ = false;
            RunSafely("OnDisable", *b, [b] { b->OnDisable(); });
        }
        if (b->awoken_) RunSafely("OnDestroy", *b, [b] { b->OnDestroy(); });
    }
    Retire(c);
    // Looked up only now, because the hooks above may have added or removed components and moved
    // the list's entries.
    auto it = std::find_if(o->components_.begin(), o->components_.end(), [&](auto& p) { return p.get() == &c; });
    if (it != o->components_.end()) o->components_.erase(it);
}

// Moves timed requests that are due into the queue, then empties the queue in rounds. Resetting a
// moved entry's target lets the erase below drop it, together with entries whose target died some
// other way.
void World::RunDestroys() {
    for (auto& t : timedDestroys_)
        if (t.target && t.due <= clock_.time) {
            t.target->destroyRequested_ = true;
            toDestroy_.push_back(t.target);
            t.target.Reset();
        }
    std::erase_if(timedDestroys_, [](auto& t) { return !t.target; });
    // OnDestroy may ask for more destruction; it is done in the same pass.
    for (int round = 0; round < 64 && !toDestroy_.empty(); ++round) {
        // Requests made by the hooks go into the emptied queue and form the next round. After 64
        // rounds the remainder waits for the next frame, so hooks that keep asking cannot hang
        // this one.
        auto batch = std::move(toDestroy_);
        toDestroy_.clear();
        for (auto& ref : batch) {
            Object* obj = ref.Get();
            if (!obj) continue;
            if (auto* go = dynamic_cast<GameObject*>(obj)) {
                if (!go->destroying_) DestroyNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(obj)) {
                DestroyComponentNow(*c);
            }
        }
    }
    // Pruning shifts entries, and ForEachIn walks these lists by index, so it is done here, after
    // the frame's last walk. The death count spares the scan in frames where nothing died.
    if (const uint64_t deaths = Object::Deaths(); deaths != deathsPruned_) {
        std::erase_if(behaviours_, [](const Ref<Behaviour>& b) { return !b; });
        for (auto& list : frameHooks_) std::erase_if(list, [](const Ref<Behaviour>& b) { return !b; });
        deathsPruned_ = deaths;
    }
}

// ---- scenes ----

void World::LoadScene(const std::string& name, bool additive) { loads_.push_back({name, additive, nullptr, {}, false, false}); }

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name, bool additive) {
    auto op = std::make_shared<AsyncOperation>();
    loads_.push_back({name, additive, op, {}, false, false});
    return op;
}

// Reads the file and builds its objects into `load.roots` without attaching them or running hooks.
// `built` is set even on failure, so a failed load is not read a second time.
bool World::BuildScene(PendingLoad& load) {
    load.built = true;
    auto file = LoadFile(ScenePath(load.name), true, true);
    if (!file) {
        Debug::LogError("scene \"" + load.name + "\" could not be loaded");
        load.failed = true;
        return false;
    }
    try {
        load.roots = file->Build();
    } catch (const AssetError& e) {
        Debug::LogError(e.what());
        load.failed = true;
        return false;
    }
    return true;
}

// Expects a load that BuildScene has built, so a failed load never costs the scenes already there.
// The old objects get their OnDisable and OnDestroy before any new one gets Awake.
void World::ActivateScene(PendingLoad& load) {
    if (!load.additive) {
        // Unload every loaded scene; surviving objects stay.
        for (auto& s : scenes_)
            while (!s->roots_.empty()) DestroyNow(*s->roots_.back());
        scenes_.clear();
    }
    auto scene = std::make_unique<Scene>(load.name);
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    // All roots are attached before the first is activated, so an Awake can find objects under the
    // other roots.
    std::vector<GameObject*> roots;
    for (auto& r : load.roots) {
        r->scene_ = raw;
        roots.push_back(r.get());
        raw->roots_.push_back(std::move(r));
    }
    load.roots.clear();
    for (auto* r : roots)
        if (r->IsAlive() && r->activeInHierarchy()) Activate(*r);
    // Listeners are told after Awake and OnEnable but before Start, which comes with the next
    // RunStarts.
    sceneLoaded_.Raise(load.name);
    // Once per world, after its first scene comes in. The flag is set before the hooks run, so a
    // hook that loads a scene at once does not start them over.
    if (!startupHooksRan_) {
        startupHooksRan_ = true;
        for (auto hook : StartupHooks::All()) {
            try {
                hook();
            } catch (const std::exception& e) {
                Debug::LogError(std::string("start-up hook failed: ") + e.what());
            }
        }
    }
    if (load.op) {
        load.op->progress = 1.0f;
        load.op->isDone = true;
    }
}

// Goes past the queue: loads already waiting stay there, and a failure leaves the current scenes
// untouched.
bool World::LoadSceneNow(const std::string& name, bool additive) {
    PendingLoad load{name, additive, nullptr, {}, false, false};
    if (!BuildScene(load)) return false;
    ActivateScene(load);
    return true;
}

void World::RunSceneLoads() {
    // Plain loads happen at the end of the frame they were asked in; async ones are read in one
    // frame and activated at a later one, once allowed, in the order they were asked.
    while (!loads_.empty()) {
        PendingLoad& load = loads_.front();
        // An async load asked for during one frame's Update is read at the end of that frame,
        // stands at progress 0.9, and is activated at the end of the next if allowed. A plain load
        // goes straight on to activation.
        if (!load.built) {
            BuildScene(load);
            if (load.op && !load.failed) {
                load.op->progress = 0.9f;
                break;
            }
        }
        // A failed async load is still marked done, so whoever waits for it does not wait forever;
        // its progress does not reach 1.
        if (load.failed) {
            if (load.op) load.op->isDone = true;
            loads_.erase(loads_.begin());
            continue;
        }
        // A load that is not yet allowed stays at the front and holds back those queued behind it,
        // plain ones included.
        if (load.op && !load.op->allowSceneActivation) break;
        // Taken out of the queue first, because hooks run during activation may ask for more
        // loads, and growing `loads_` would leave the reference `load` dangling.
        PendingLoad taken = std::move(load);
        loads_.erase(loads_.begin());
        ActivateScene(taken);
        if (taken.op) break;  // one activation of an async load per frame
    }
}

// ---- the frame ----

void World::RunStarts() {
    if (!startsMayBeDue_) return;
    // Cleared before the loop, so that a Start which enables or attaches something sets it again
    // for the next frame.
    startsMayBeDue_ = false;
    // In place: those that wait (on inactive objects, often hundreds) stay where they are, in
    // order, and what a Start attaches comes after them for the next frame.
    const size_t count = toStart_.size();
    // The number of waiting entries moved to the front so far. With five entries of which 1 and 3
    // wait, they move to 0 and 1, entries 2 to 4 are erased, and anything a Start appended from 5
    // on closes up behind them.
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = toStart_[i].Get();
        if (!b || b->started_) continue;
        if (!b->awoken_ || !b->isActiveAndEnabled()) {  // starts once it is first enabled and active
            if (kept != i) toStart_[kept] = std::move(toStart_[i]);
            ++kept;
            continue;
        }
        b->started_ = true;
        RunSafely("Start", *b, [b] { b->Start(); });
    }
    toStart_.erase(toStart_.begin() + static_cast<std::ptrdiff_t>(kept), toStart_.begin() + static_cast<std::ptrdiff_t>(count));
}

void World::ForEachBehaviour(const char* hook, const std::function<void(Behaviour&)>& fn) {
    const FrameHook frameHook = FrameHookOf(hook);
    ForEachIn(frameHook == FrameHook::Other ? behaviours_ : frameHooks_[HookIndex(frameHook)], hook, fn);
}

void World::ForEachIn(const std::vector<Ref<Behaviour>>& list, const char* hook, const std::function<void(Behaviour&)>& fn) {
    // By index: a hook may attach behaviours, which wait for the next frame.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i].Get();
        // A behaviour gets no frame hooks before its Start. RunStarts comes earlier in the frame
        // than Update, so the first Update follows in the same frame.
        if (!b || !b->started_ || !b->isActiveAndEnabled()) continue;
        RunSafely(hook, *b, [&] { fn(*b); });
    }
}

// Edits a copy and swaps it in, so a tick may add or remove systems while Frame goes through the
// old list. Ids count up from 1 and are not reused.
int World::AddFrameSystem(Phase phase, std::function<void()> tick, std::function<bool(double)> dueWithin) {
    auto systems = std::make_shared<std::vector<FrameSystem>>(*systems_);
    systems->push_back({++lastSystemId_, phase, std::move(tick), std::move(dueWithin)});
    // Stable, so systems of one phase tick in the order they were added: adding an Animation
    // system to a list of Tweens and Audio puts it between the two.
    std::stable_sort(systems->begin(), systems->end(), [](auto& a, auto& b) { return a.phase < b.phase; });
    systems_ = std::move(systems);
    return lastSystemId_;
}

// An unknown id changes nothing. A system removed by another's tick can still tick once more in
// the current frame.
void World::RemoveFrameSystem(int id) {
    auto systems = std::make_shared<std::vector<FrameSystem>>(*systems_);
    std::erase_if(*systems, [id](auto& s) { return s.id == id; });
    systems_ = std::move(systems);
}

void World::Frame(float deltaSeconds) {
    // What one frame stores (a tap and all it changes, a timed step) reaches the disk in one commit.
    struct FrameTransaction {
        // Null when no settings are open as the frame begins; settings first opened during a frame
        // join the transactions from the next one. The destructor ends the transaction on every
        // way out of Frame, after destroys and scene loads.
        SettingsStorage* store;
        explicit FrameTransaction(SettingsStorage* s) : store(s) {
            if (store) store->BeginTransaction();
        }
        ~FrameTransaction() {
            if (store) store->EndTransaction();
        }
    } transaction(settings_.get());
    deltaSeconds = std::max(0.0f, deltaSeconds);
    ++clock_.frameCount;
    clock_.unscaledDeltaTime = deltaSeconds;
    clock_.unscaledTime += deltaSeconds;
    // Only game time is scaled: 0.1 s at a scale of 0.5 adds 0.05 to `time` and 0.1 to
    // `unscaledTime`.
    clock_.deltaTime = deltaSeconds * clock_.timeScale;
    clock_.time += clock_.deltaTime;

    input_->BeginFrame();
    // Before RunStarts, so a behaviour that a tap attaches or activates gets its Start in this
    // same frame.
    events_->Process(input_->pointerActions());
    RunStarts();

    // Fixed steps catch up with game time, before Update.
    clock_.inFixedStep = true;
    // With a step of 0.02 and 0.05 to catch up, two steps run and 0.01 carries over. The 1e-9
    // keeps rounding from putting off a step that is due. At most 50 steps run, about one second
    // of game time at that size.
    for (int steps = 0; clock_.fixedTime + clock_.fixedDeltaTime <= clock_.time + 1e-9 && steps < 50; ++steps) {
        clock_.fixedTime += clock_.fixedDeltaTime;
        ForEachIn(frameHooks_[HookIndex(FrameHook::FixedUpdate)], "FixedUpdate", [](Behaviour& b) { b.FixedUpdate(); });
    }
    // After a gap of 3 s, 50 steps cover 1 s and the other 2 s are dropped, so one long frame does
    // not slow down those after it.
    if (clock_.fixedTime + clock_.fixedDeltaTime <= clock_.time) clock_.fixedTime = clock_.time;  // too far behind
    clock_.inFixedStep = false;

    ForEachIn(frameHooks_[HookIndex(FrameHook::Update)], "Update", [](Behaviour& b) { b.Update(); });
    scheduler_.RunInvokes();
    scheduler_.RunRoutines();
    // Holds the list this frame started with, even if a tick replaces `systems_`.
    const auto systems = systems_;
    for (auto& s : *systems) s.tick();
    ForEachIn(frameHooks_[HookIndex(FrameHook::LateUpdate)], "LateUpdate", [](Behaviour& b) { b.LateUpdate(); });
    // Destroys come first, so requested objects are gone before a new scene's Awake runs.
    RunDestroys();
    RunSceneLoads();
}

// The flag changes first, so the hooks already read the new state.
void World::SendApplicationFocus(bool focus) {
    app_->isFocused = focus;
    ForEachBehaviour("OnApplicationFocus", [focus](Behaviour& b) { b.OnApplicationFocus(focus); });
}

void World::SendApplicationPause(bool paused) {
    ForEachBehaviour("OnApplicationPause", [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
    ForEachBehaviour("OnApplicationQuit", [](Behaviour& b) { b.OnApplicationQuit(); });
}

// Game timers are measured against scaled time and real-time waits against unscaled time, with the
// same `seconds` for both.
bool World::HasWorkDueWithin(double seconds) const {
    if (!loads_.empty() || !toDestroy_.empty() || input_->HasPending()) return true;
    if (scheduler_.NextDueGameTime() <= clock_.time + seconds) return true;
    if (scheduler_.NextDueRealTime() <= clock_.unscaledTime + seconds) return true;
    for (auto& t : timedDestroys_)
        if (t.due <= clock_.time + seconds) return true;
    for (auto& s : *systems_)
        if (s.dueWithin && s.dueWithin(seconds)) return true;
    return false;
}

// Tests the same conditions as RunStarts; the two must change together, or this would announce
// Starts that do not come.
bool World::HasPendingStarts() const {
    for (auto& ref : toStart_)
        if (const Behaviour* b = ref.Get(); b && !b->started_ && b->awoken_ && b->isActiveAndEnabled()) return true;
    return false;
}

// Counts live ones only, since destroyed behaviours leave empty entries until the next pruning.
size_t World::BehaviourCount() const {
    return std::count_if(behaviours_.begin(), behaviours_.end(), [](const Ref<Behaviour>& b) { return bool(b); });
}

}  // namespace Engine
