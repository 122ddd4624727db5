/*
 * Checks when scenes replace each other and in what order objects hear of it. Probes placed in
 * small JSON scenes append their lifecycle calls to one shared event list, and the tests compare
 * that list after stepping frames. A requested load waits for the end of the frame, while
 * LoadSceneNow acts at once and is used to set up a starting scene. The event list and the hook
 * records are static and outlive a test, so the fixture clears them before each one.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/AsyncOperation.h"
#include "Engine/Behaviour.h"
#include "Engine/EngineLog.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Resources.h"
#include "Engine/Routine.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/StartupHooks.h"
#include "Engine/TypeRegistry.h"
#include "WorldFixture.h"

namespace {

using Engine::GameObject;
using EngineTest::Events;
using Engine::Ref;
using EngineTest::Before;
using EngineTest::CountOf;

// Writes "object:call" lines to the shared event list, so a test can read the order across several
// objects. It can also ask for a scene from inside Update or from a routine, the two places where
// game code would do so.
class SceneProbe : public Engine::Behaviour {
public:
    // Registering the field lets scene JSON set it by name, as the Pier scene does for its Ferry.
    static void Describe(Engine::TypeInfo& t) { t.Field("loadOnUpdate", &SceneProbe::loadOnUpdate); }

    std::string loadOnUpdate;  // a scene to ask for in the first Update
    // Keeps the request to a single one and switches on the LateUpdate line.
    bool asked = false;
    // The probe itself never changes this. A test writes a number here and reads it back to prove
    // that the same instance survived a load.
    int counter = 0;
    int updates = 0;

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void Update() override {
        ++updates;
        if (!loadOnUpdate.empty() && !asked) {
            asked = true;
            Engine::SceneManager::LoadScene(loadOnUpdate);
            // Looks for an object of the requested scene right after the request. Finding it would
            // mean the load had run in the middle of Update, and the different text would break
            // the expected list.
            Record(GameObject::FindGlobal("Keeper") ? "asked, already loaded" : "asked");
        }
    }
    void LateUpdate() override {
        // Silent until a scene was asked for, so other probes add no line per frame to the lists
        // that tests compare exactly.
        if (asked) Record("LateUpdate");
    }

    // Loads a scene in the background and reports what it finds once the load is done.
    Engine::Routine LoadAndReport(std::string scene) {
        // The scene name is a by-value parameter, so the coroutine keeps its own copy while it is
        // suspended. The operation is held in a local for the same reason and is read after the
        // wait.
        auto op = Engine::SceneManager::LoadSceneAsync(scene);
        co_await Engine::WaitFor(op);
        Record(std::string("resumed done=") + (op->isDone ? "1" : "0") +
               " keeper=" + (GameObject::FindGlobal("Keeper") ? "1" : "0"));
    }

private:
    void Record(const std::string& what) { Events().push_back(name() + ":" + what); }
};
ENGINE_REGISTER_COMPONENT(SceneProbe);

// What was true at the moment a startup hook ran: the current World and a copy of the events
// recorded up to then. The copy matters, because the shared list goes on growing afterwards.
struct HookRun {
    Engine::World* world;
    std::vector<std::string> eventsSoFar;
};
// A static inside a function is built on first use, so the list exists whenever the hook runs,
// whatever the order of static initialisation.
std::vector<HookRun>& HookRuns() {
    static std::vector<HookRun> runs;
    return runs;
}
void RecordStartupHook() { HookRuns().push_back({Engine::World::CurrentOrNull(), Events()}); }
// Registered at namespace scope and so not tied to one test. Counts are therefore filtered by
// World, see HookRunsHere.
ENGINE_STARTUP_HOOK(RecordStartupHook);

constexpr const char* kHarbor = R"({"scene": "Harbor", "objects": [
    {"name": "Dock", "components": [{"type": "SceneProbe"}]},
    {"name": "Crate"}]})";
constexpr const char* kLighthouse = R"({"scene": "Lighthouse", "objects": [
    {"name": "Keeper", "components": [{"type": "SceneProbe"}], "children": [{"name": "Lamp"}]}]})";
// Ferry asks for Lighthouse in its first Update, so stepping one frame after loading this scene is
// enough to trigger a load.
constexpr const char* kPier = R"({"scene": "Pier", "objects": [
    {"name": "Ferry", "components": [{"type": "SceneProbe", "loadOnUpdate": "Lighthouse"}]}]})";

class SceneLoadTest : public EngineTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Events().clear();
        HookRuns().clear();
        WriteScene("Harbor", kHarbor);
        WriteScene("Lighthouse", kLighthouse);
        WriteScene("Pier", kPier);
    }
    std::vector<std::string> SceneNames() {
        std::vector<std::string> names;
        for (Engine::Scene* s : world().LoadedScenes()) names.push_back(s->name());
        return names;
    }
    // Only the events of objects whose name starts with `prefix`.
    static std::vector<std::string> EventsOf(const std::string& prefix) {
        std::vector<std::string> out;
        // rfind with position 0 can only match at the very start, which makes this a prefix test.
        for (auto& e : Events())
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
    // Worlds are told apart by address, so records of a World that has ended must be cleared
    // before a new one is counted.
    size_t HookRunsHere() {
        return std::count_if(HookRuns().begin(), HookRuns().end(), [&](auto& r) { return r.world == &world(); });
    }
};

TEST_F(SceneLoadTest, LoadSceneTakesEffectAtTheEndOfTheFrame) {
    ASSERT_TRUE(world().LoadSceneNow("Harbor")) << ErrorText();
    Ref<GameObject> dock = GameObject::FindGlobal("Dock");
    // Lets Dock start before the list is cleared, which leaves only the effects of the load in the
    // comparison below.
    Step();
    Events().clear();

    world().LoadScene("Lighthouse");
    EXPECT_EQ(world().ActiveScene().name(), "Harbor");
    EXPECT_EQ(GameObject::FindGlobal("Keeper"), nullptr);
    EXPECT_TRUE(dock);

    Step();
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Lighthouse", "DontDestroyOnLoad"}));
    EXPECT_FALSE(dock);
    EXPECT_NE(GameObject::FindGlobal("Keeper/Lamp"), nullptr);
    // The old scene is torn down completely before the new one awakes. Keeper's Start is absent
    // because it belongs to the next frame.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Dock:OnDisable", "Dock:OnDestroy", "Keeper:Awake", "Keeper:OnEnable"}));
    Step();
    EXPECT_EQ(CountOf(Events(), "Keeper:Start"), 1u);
}

TEST_F(SceneLoadTest, SceneAskedForInUpdateArrivesAfterTheRestOfThatFrame) {
    ASSERT_TRUE(world().LoadSceneNow("Pier")) << ErrorText();
    Events().clear();

    Step();

    // The whole path in one frame: Ferry starts, asks in Update, still gets its LateUpdate, and
    // only then is its scene replaced.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Ferry:Start", "Ferry:asked", "Ferry:LateUpdate", "Ferry:OnDisable",
                                                  "Ferry:OnDestroy", "Keeper:Awake", "Keeper:OnEnable"}));
    EXPECT_EQ(world().ActiveScene().name(), "Lighthouse");
}

TEST_F(SceneLoadTest, SingleLoadReplacesLoadedScenesWhileSurvivorsKeepTheirState) {
    ASSERT_TRUE(world().LoadSceneNow("Harbor")) << ErrorText();
    // Passing true adds the scene to those already loaded, so Harbor stays beside it.
    ASSERT_TRUE(world().LoadSceneNow("Lighthouse", true)) << ErrorText();
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Harbor", "Lighthouse", "DontDestroyOnLoad"}));

    GameObject* cat = GameObject::Create("Cat");
    // Collar is a child and is not marked itself; it must survive because its parent Cat does.
    GameObject* collar = GameObject::Create("Collar", cat);
    auto* catProbe = cat->AddComponent<SceneProbe>();
    catProbe->counter = 42;
    Engine::DontDestroyOnLoad(cat);
    Ref<GameObject> oldDock = GameObject::FindGlobal("Dock");
    Ref<GameObject> keeper = GameObject::FindGlobal("Keeper");
    Ref<GameObject> catRef = cat;
    Ref<GameObject> collarRef = collar;
    // Gets Cat's first hooks and some updates over with before the list is cleared, so any later
    // line of Cat comes from the load.
    Step(3);
    const int updatesBefore = catProbe->updates;
    Events().clear();

    world().LoadScene("Harbor");
    // The scene changes at the end of the first of these frames. Cat has to update in both, hence
    // the 2 added below.
    Step(2);

    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Harbor", "DontDestroyOnLoad"}));
    EXPECT_FALSE(oldDock);
    EXPECT_FALSE(keeper);
    // Same name but another object: the Ref to the earlier Dock has gone empty, while this one
    // came with the reloaded scene.
    GameObject* newDock = GameObject::FindGlobal("Dock");
    ASSERT_NE(newDock, nullptr);
    EXPECT_EQ(newDock->scene()->name(), "Harbor");

    ASSERT_TRUE(catRef);
    EXPECT_TRUE(collarRef);
    EXPECT_EQ(GameObject::FindGlobal("Cat/Collar"), collar);
    EXPECT_EQ(catProbe->counter, 42);
    EXPECT_EQ(catProbe->updates, updatesBefore + 2) << "it kept updating through the load";
    EXPECT_TRUE(EventsOf("Cat:").empty()) << "no hooks: it was neither torn down nor woken again";
}

TEST_F(SceneLoadTest, AsyncLoadHeldBackStopsAtNinetyPercentUntilAllowed) {
    ASSERT_TRUE(world().LoadSceneNow("Harbor")) << ErrorText();
    Ref<GameObject> dock = GameObject::FindGlobal("Dock");
    Events().clear();

    auto op = world().LoadSceneAsync("Lighthouse");
    // Set before any frame runs, so the load has no chance to activate first.
    op->allowSceneActivation = false;
    EXPECT_FALSE(op->isDone);
    // Ten frames to show that the load stays held, however long it waits, and not merely that it
    // is slow.
    Step(10);

    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(GameObject::FindGlobal("Keeper"), nullptr);
    EXPECT_TRUE(dock);
    EXPECT_TRUE(EventsOf("Keeper:").empty()) << "nothing of the held scene is awake";

    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_NE(GameObject::FindGlobal("Keeper"), nullptr);
    EXPECT_FALSE(dock);
}

TEST_F(SceneLoadTest, RoutineAwaitsAnAsyncLoad) {
    struct Case {
        const char* scene;
        const char* report;
        const char* activeScene;
        bool errors;
    };
    // A missing scene must still finish its operation, otherwise a routine waiting for it would
    // never resume.
    const Case cases[] = {
        {"Lighthouse", "Loader:resumed done=1 keeper=1", "Lighthouse", false},
        {"Nowhere", "Loader:resumed done=1 keeper=0", "Harbor", true},  // missing: done, logged, nothing changes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Puts Harbor back as the active scene for each case, since the first case ends in
        // Lighthouse.
        ASSERT_TRUE(world().LoadSceneNow("Harbor")) << ErrorText();
        GameObject* loader = GameObject::Create("Loader");
        Engine::DontDestroyOnLoad(loader);  // outlives the scene it replaces
        auto* probe = loader->AddComponent<SceneProbe>();
        const int errorsBefore = world().log().errorCount();
        Events().clear();

        probe->StartRoutine(probe->LoadAndReport(c.scene));
        Step(5);

        EXPECT_EQ(EventsOf("Loader:resumed"), std::vector<std::string>{c.report});
        EXPECT_EQ(world().ActiveScene().name(), c.activeScene);
        // Compares two booleans, so an unexpected error fails the first case just as a lacking one
        // fails the second.
        EXPECT_EQ(world().log().errorCount() > errorsBefore, c.errors) << ErrorText();
        Engine::Destroy(loader);
        // Carries out the destruction, so the next case does not begin with two objects named
        // Loader.
        Step();
    }
}

TEST_F(SceneLoadTest, SceneLoadedFiresAfterTheNewObjectsAwakeAndBeforeTheyStart) {
    bool keeperFound = false;
    // The callback writes into the same list as the probes, which lets its place among their calls
    // be compared. It refers to a local of this test and is unsubscribed below.
    const int id = Engine::SceneManager::SubscribeSceneLoaded([&](const std::string& name) {
        Events().push_back("sceneLoaded:" + name);
        keeperFound = GameObject::FindGlobal("Keeper") != nullptr;
    });

    world().LoadScene("Lighthouse");
    // The first frame ends with the load and the second runs Keeper's Start, so both sides of the
    // notification are on record.
    Step(2);

    EXPECT_TRUE(keeperFound);
    const auto order = Events();
    EXPECT_TRUE(Before(order, "Keeper:Awake", "sceneLoaded:Lighthouse"));
    EXPECT_TRUE(Before(order, "Keeper:OnEnable", "sceneLoaded:Lighthouse"));
    EXPECT_TRUE(Before(order, "sceneLoaded:Lighthouse", "Keeper:Start"));
    EXPECT_EQ(CountOf(order, "sceneLoaded:Lighthouse"), 1u);

    Engine::SceneManager::UnsubscribeSceneLoaded(id);
    world().LoadScene("Harbor");
    Step();
    EXPECT_EQ(CountOf(Events(), "sceneLoaded:Harbor"), 0u);
}

TEST_F(SceneLoadTest, StartupHooksRunOncePerWorldAfterTheFirstSceneAwakesAndBeforeAnyStart) {
    world().LoadScene("Harbor");
    Step();
    ASSERT_EQ(HookRunsHere(), 1u);
    // Refers into the vector of hook runs, so it must not be used once a later run could grow that
    // vector or a clear empties it.
    const auto& seen = HookRuns().back().eventsSoFar;
    EXPECT_EQ(CountOf(seen, "Dock:Awake"), 1u);
    EXPECT_EQ(CountOf(seen, "Dock:Start"), 0u);

    world().LoadScene("Lighthouse");
    Step(2);
    // Covers the other way of loading too, adding a scene immediately, after the replacing load
    // above.
    ASSERT_TRUE(world().LoadSceneNow("Harbor", true));
    Step();
    EXPECT_EQ(HookRunsHere(), 1u) << "later scene loads do not run them again";

    RestartWorld();
    // Cleared after the restart, so teardown lines of the old World go as well. A new World could
    // also have the address of the old one, and an old record would then count as its own.
    HookRuns().clear();
    Events().clear();
    ASSERT_TRUE(world().LoadSceneNow("Lighthouse")) << ErrorText();
    // No frame is stepped in between: an immediate load has to run the hooks before it returns.
    ASSERT_EQ(HookRunsHere(), 1u) << "a new World runs them again";
    EXPECT_EQ(CountOf(HookRuns().back().eventsSoFar, "Keeper:Awake"), 1u);
}

}  // namespace
