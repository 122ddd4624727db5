#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/AsyncOperation.h"
#include "Engine/Clock.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/Scene.h"
#include "Engine/Scheduler.h"

namespace Engine {

class AppState;
class Behaviour;
class Component;
class EngineLog;
class EventSystem;
class GameObject;
class InputState;
class ObjectFile;
class RandomSource;
class SettingsStorage;
struct TypeRecord;

struct WorldOptions {
    std::string assetsRoot;      // the read-only asset folder
    std::string dataDir;         // the player's data folder (settings storage, service files)
    float fixedDeltaTime = 0.02f;
    uint32_t seed = 20240101u;
    bool echoLog = true;         // warnings and errors also go to standard error
    bool settingsInMemory = false;  // the settings storage lives in memory only (nothing on disk)
};

// All engine state of one run: scenes, objects, clock, scheduler and services.
// Game code reaches it through the static facades (Time, SceneManager, PlayerPrefs, ...);
// a test makes a World of its own, which is current for as long as it lives.
class World {
public:
    explicit World(WorldOptions options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    const WorldOptions& options() const { return options_; }

    // One frame of `deltaSeconds` real time: queued input and pointer events, Start, fixed steps,
    // Update, delayed calls and routines, frame systems, LateUpdate, destroys, scene activation.
    void Frame(float deltaSeconds);

    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    EngineLog& log() { return *log_; }
    RandomSource& random() { return *random_; }
    InputState& input() { return *input_; }
    EventSystem& eventSystem() { return *events_; }
    AppState& app() { return *app_; }
    SettingsStorage& settings();

    // Scenes.
    Scene& ActiveScene() { return *scenes_.back(); }
    // Scenes in lookup order: loaded scenes in load order, then the surviving objects.
    std::vector<Scene*> LoadedScenes() const;
    Scene& PersistentScene() { return *persistent_; }
    // Replaces (or, additive, adds to) the loaded scenes at the end of this frame.
    void LoadScene(const std::string& name, bool additive = false);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, bool additive = false);
    // Loads at once; false (with the reason logged) when the scene file is missing or malformed.
    bool LoadSceneNow(const std::string& name, bool additive = false);
    Event<const std::string&>& sceneLoaded() { return sceneLoaded_; }
    std::string ScenePath(const std::string& name) const;
    std::string AssetPath(const std::string& resourcePath) const;
    // Parsed asset files that other engine parts keep for the run, by a key of their own
    // (a kind and a path: "sprite sheet:Sprites/Items/OilStationItems").
    std::map<std::string, std::shared_ptr<const void>>& assetCache() { return assetCache_; }

    // Objects.
    GameObject* CreateObject(const std::string& name, GameObject* parent);
    GameObject* Instantiate(const ObjectFile& source, GameObject* parent);
    // A copy of a live object and its subtree, components copied field by field.
    GameObject* Clone(const GameObject& original, GameObject* parent);
    // A parsed scene or template file, cached for the run; null (logged) when missing or malformed.
    std::shared_ptr<const ObjectFile> LoadFile(const std::string& path, bool scene, bool reportMissing);
    void RequestDestroy(Object* object, float delaySeconds);
    void DontDestroyOnLoad(GameObject* object);

    // Work of other engine parts that runs each frame after routines (tweens, skeletons, audio,
    // then the platform services' main-thread callbacks). `dueWithin(seconds)` tells whether the
    // system has timed work due within that much game time, for HasWorkDueWithin; a system without
    // one never holds the terminal back.
    enum class Phase { Tweens = 0, Animation = 1, Audio = 2, Services = 3 };
    int AddFrameSystem(Phase phase, std::function<void()> tick, std::function<bool(double)> dueWithin = {});
    void RemoveFrameSystem(int id);

    // Per-World state of an engine part (the tween manager, the audio system, the platform
    // services...): one T per World, made as T(World&) on first use, destroyed newest first after
    // the objects, so a service outlives those it made before itself.
    template <class T>
    T& Service() {
        for (auto& e : services_)
            if (e.type == typeid(T)) return *static_cast<T*>(e.object.get());
        auto made = std::make_shared<T>(*this);  // may itself make other services first
        T& out = *made;
        services_.push_back({typeid(T), std::move(made)});
        return out;
    }

    // Application notices, sent to every live behaviour.
    void SendApplicationFocus(bool focus);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // Whether any timed work (delayed call, routine wait, delayed destroy, pending load, queued input,
    // a frame system's own) is due within `seconds` of game time; the terminal fast-forwards while it is.
    bool HasWorkDueWithin(double seconds) const;
    // Awake, active behaviours whose Start comes at the next frame (a scene that has just come in).
    bool HasPendingStarts() const;
    // Whether a scene load has been asked for and not yet activated.
    bool LoadPending() const { return !loads_.empty(); }
    size_t BehaviourCount() const;

    // Called by GameObject and Behaviour.
    void OnAttached(Component& c);
    void OnActiveChanged(GameObject& object, bool wasActiveInHierarchy);
    void OnEnabledChanged(Behaviour& b);
    void RunSafely(const char* hook, Component& c, const std::function<void()>& fn);

private:
    struct PendingLoad {
        std::string name;
        bool additive = false;
        std::shared_ptr<AsyncOperation> op;  // null for a plain LoadScene
        std::vector<std::unique_ptr<GameObject>> roots;  // built, not yet attached
        bool built = false;
        bool failed = false;
    };
    struct TimedDestroy {
        Ref<Object> target;
        double due = 0.0;
    };
    struct FrameSystem {
        int id;
        Phase phase;
        std::function<void()> tick;
        std::function<bool(double)> dueWithin;
    };
    struct ServiceSlot {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    GameObject* Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void Awaken(Behaviour& b);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& c);
    void Retire(Component& c);
    void RunDestroys();
    void RunSceneLoads();
    bool BuildScene(PendingLoad& load);
    void ActivateScene(PendingLoad& load);
    void RunStarts();
    void ForEachBehaviour(const char* hook, const std::function<void(Behaviour&)>& fn);
    // The same over one of the lists: the frame's own hooks know theirs, several times a frame.
    void ForEachIn(const std::vector<Ref<Behaviour>>& list, const char* hook, const std::function<void(Behaviour&)>& fn);

    WorldOptions options_;
    World* previous_ = nullptr;
    Clock clock_;
    Scheduler scheduler_;
    std::unique_ptr<EngineLog> log_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<InputState> input_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<AppState> app_;
    std::unique_ptr<SettingsStorage> settings_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Ref<Behaviour>> behaviours_;  // creation order; empty where one was destroyed
    // Those of `behaviours_` whose class gives Update, LateUpdate or FixedUpdate a body, in the
    // same order: a frame walks only them.
    std::vector<Ref<Behaviour>> frameHooks_[3];
    uint64_t deathsPruned_ = 0;  // Object::Deaths() when the lists above were last pruned
    std::vector<Ref<Behaviour>> toStart_;
    // Something was attached, awoken, enabled or activated since the last look at `toStart_`:
    // until then none of those waiting can start.
    bool startsMayBeDue_ = true;
    std::vector<Ref<Object>> toDestroy_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<PendingLoad> loads_;
    // Replaced whole when a system comes or goes: a frame ticks the list it started with, held
    // by its own pointer, without copying it.
    std::shared_ptr<const std::vector<FrameSystem>> systems_ = std::make_shared<const std::vector<FrameSystem>>();
    int lastSystemId_ = 0;
    std::vector<ServiceSlot> services_;
    Event<const std::string&> sceneLoaded_;
    std::map<std::string, std::shared_ptr<const ObjectFile>> files_;
    std::map<std::string, std::shared_ptr<const void>> assetCache_;
    bool startupHooksRan_ = false;
    bool shuttingDown_ = false;
};

}  // namespace Engine
