/*
 * Pins down the order in which the engine calls a behaviour's hooks. Probe components append
 * "<object name>:<hook>" to the shared Events() list, and a test acts on objects, advances frames
 * with Step and compares what Take returns. Since Take also empties the list, a comparison covers
 * just what happened after the previous Take, and a Take whose result is ignored discards set-up
 * noise. Awake, OnEnable and OnDisable are expected inside the call that causes them, while Start
 * and Update wait for a frame.
 */
#include <functional>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/ObjectFile.h"
#include "Engine/Resources.h"
#include "Engine/TypeRegistry.h"
#include "WorldFixture.h"

namespace {

using Engine::GameObject;
using EngineTest::Events;
using EngineTest::CountOf;

// Records each hook as "<object name>:<hook>".
class LifeProbe : public Engine::Behaviour {
public:
    // Makes `note` settable from a file under the key "note", as the Lantern template does.
    static void Describe(Engine::TypeInfo& t) { t.Field("note", &LifeProbe::note); }

    std::string note;
    // The initial text tells an Awake that never ran from one that ran while `note` was still
    // empty.
    std::string noteInAwake = "(no Awake)";
    bool hadObjectInAwake = false;

    void Awake() override {
        noteInAwake = note;
        // Checks that the component is already attached and can be found through its object by the
        // time Awake runs, not just after AddComponent returns.
        hadObjectInAwake = gameObject() != nullptr && gameObject()->GetComponent<LifeProbe>() == this;
        Record("Awake");
    }
    void OnEnable() override { Record("OnEnable"); }
    void OnDisable() override { Record("OnDisable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }

private:
    // The name is read when the hook runs, so an instantiated root is recorded as "Lantern(Clone)"
    // even for its Awake.
    void Record(const char* hook) { Events().push_back(name() + ":" + hook); }
};
ENGINE_REGISTER_COMPONENT(LifeProbe);

// Each gives one per-frame hook a body; the last has its parent's Update and no hook of its own.
class LateOnly : public Engine::Behaviour {
public:
    void LateUpdate() override { Events().push_back(name() + ":LateUpdate"); }
};
ENGINE_REGISTER_COMPONENT(LateOnly);

class FixedOnly : public Engine::Behaviour {
public:
    void FixedUpdate() override { Events().push_back(name() + ":FixedUpdate"); }
};
ENGINE_REGISTER_COMPONENT(FixedOnly);

// Declares nothing itself, so Update reaches it through LifeProbe alone; a check for hooks that
// looked just at the class's own members would miss it.
class InheritedUpdate : public LifeProbe {};
ENGINE_REGISTER_COMPONENT(InheritedUpdate);

using Events_t = std::vector<std::string>;

// Events() outlives a single test, so the list is cleared after the base set-up and a test starts
// with no entries from before.
class LifecycleTest : public EngineTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Events().clear();
    }
    // The events recorded since the last call.
    Events_t Take() {
        Events_t out = std::move(Events());
        // A moved-from vector is valid but its content is unspecified; the clear guarantees that
        // the next Take starts from nothing.
        Events().clear();
        return out;
    }
};

TEST_F(LifecycleTest, AwakeRunsInsideAddComponentAndStartBeforeTheFirstUpdateOfTheNextFrame) {
    GameObject* hero = GameObject::Create("Hero");
    auto* probe = hero->AddComponent<LifeProbe>();

    EXPECT_EQ(Take(), (Events_t{"Hero:Awake", "Hero:OnEnable"}));
    EXPECT_TRUE(probe->hadObjectInAwake);

    Step();
    // Start and the first Update fall in the same frame, in that order; the two frames after it
    // bring Update alone.
    EXPECT_EQ(Take(), (Events_t{"Hero:Start", "Hero:Update"}));
    Step(2);
    EXPECT_EQ(Take(), (Events_t{"Hero:Update", "Hero:Update"}));
}

TEST_F(LifecycleTest, InstantiateAwakensTheActivePartOfTheCopyBeforeReturning) {
    WriteTemplate("Prefabs/Lantern", R"({"template": "Prefabs/Lantern", "object": {
        "name": "Lantern", "components": [{"type": "LifeProbe", "note": "lit"}],
        "children": [
          {"name": "Wick", "components": [{"type": "LifeProbe", "note": "wick"}]},
          {"name": "Spare", "active": false, "components": [{"type": "LifeProbe", "note": "spare"}]}
        ]}})");
    // Loading by itself must record nothing: the exact list compared after Instantiate would show
    // any hook run by the load.
    auto file = Engine::Resources::Load("Prefabs/Lantern");
    ASSERT_TRUE(file) << ErrorText();

    GameObject* copy = Engine::Instantiate(file);

    ASSERT_NE(copy, nullptr) << ErrorText();
    EXPECT_EQ(copy->name(), "Lantern(Clone)");
    // The parent comes before its child, and an object gets both Awake and OnEnable before the
    // next object's turn. Spare is inactive in the file and is missing from the list.
    EXPECT_EQ(Take(), (Events_t{"Lantern(Clone):Awake", "Lantern(Clone):OnEnable", "Wick:Awake", "Wick:OnEnable"}));
    // Fields from the file are in place when Awake reads them.
    EXPECT_EQ(copy->GetComponent<LifeProbe>()->noteInAwake, "lit");
    EXPECT_EQ(copy->Find("Wick")->GetComponent<LifeProbe>()->noteInAwake, "wick");

    GameObject* spare = copy->Find("Spare");
    Step();
    // The frame also records Start and Update for Lantern and Wick, so just Spare's entry is
    // counted. Taking the list here leaves it empty for the exact comparison after SetActive.
    EXPECT_EQ(CountOf(Take(), "Spare:Start"), 0u);
    spare->SetActive(true);
    EXPECT_EQ(Take(), (Events_t{"Spare:Awake", "Spare:OnEnable"}));
    EXPECT_EQ(spare->GetComponent<LifeProbe>()->noteInAwake, "spare");
    Step();
    EXPECT_EQ(CountOf(Take(), "Spare:Start"), 1u);
}

TEST_F(LifecycleTest, BehaviourAddedToAnInactiveObjectAwakesWhenTheObjectIsActivated) {
    struct Case {
        const char* how;
        bool viaParent;
    };
    // An object can be inactive by its own switch or through its parent. In the first round target
    // and holder are the same object, in the second target is a child that stays switched on
    // itself.
    for (const Case c : {Case{"object inactive", false}, Case{"parent inactive", true}}) {
        SCOPED_TRACE(c.how);
        GameObject* holder = GameObject::Create("Holder");
        GameObject* target = c.viaParent ? GameObject::Create("Target", holder) : holder;
        holder->SetActive(false);
        Take();

        target->AddComponent<LifeProbe>();
        EXPECT_TRUE(Take().empty());
        Step(3);
        EXPECT_TRUE(Take().empty()) << "neither Start nor Update before it is active";

        // The holder is what gets activated in both rounds, so in the second one the wake-up has
        // to reach the child.
        holder->SetActive(true);
        const std::string n = target->name();
        EXPECT_EQ(Take(), (Events_t{n + ":Awake", n + ":OnEnable"}));
        Step();
        EXPECT_EQ(Take(), (Events_t{n + ":Start", n + ":Update"}));
        holder->SetActive(false);
        holder->SetActive(true);
        EXPECT_EQ(Take(), (Events_t{n + ":OnDisable", n + ":OnEnable"})) << "Awake runs once";
        Engine::Destroy(holder);
        // The frame and the Take after it keep whatever the destruction records out of the next
        // round, which creates another "Holder".
        Step();
        Take();
    }
}

TEST_F(LifecycleTest, BehaviourMovedFromAnInactiveParentToAnActiveOneStartsAtTheNextFrame) {
    GameObject* hidden = GameObject::Create("Hidden");
    GameObject* shown = GameObject::Create("Shown");
    hidden->SetActive(false);
    GameObject* target = GameObject::Create("Target", hidden);
    target->AddComponent<LifeProbe>();
    // Three frames pass under the inactive parent, so a Start wrongly queued in that time would
    // have had its chance to run before the move.
    Step(3);
    Take();

    // Becoming active through a new parent counts like SetActive: Awake and OnEnable run inside
    // SetParent, and Start waits for the frame.
    target->SetParent(shown);
    EXPECT_EQ(Take(), (Events_t{"Target:Awake", "Target:OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Events_t{"Target:Start", "Target:Update"}));
}

TEST_F(LifecycleTest, StartWaitsUntilTheBehaviourIsFirstEnabled) {
    GameObject* hero = GameObject::Create("Hero");
    auto* probe = hero->AddComponent<LifeProbe>();
    // AddComponent has already run Awake and OnEnable, so disabling here adds OnDisable. Start is
    // still due and must survive the three frames below until the behaviour is enabled again.
    probe->SetEnabled(false);
    EXPECT_EQ(Take(), (Events_t{"Hero:Awake", "Hero:OnEnable", "Hero:OnDisable"}));

    Step(3);
    EXPECT_TRUE(Take().empty());

    probe->SetEnabled(true);
    EXPECT_EQ(Take(), (Events_t{"Hero:OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Events_t{"Hero:Start", "Hero:Update"}));
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Events_t{"Hero:OnDisable", "Hero:OnEnable", "Hero:Update"})) << "Start runs once";
}

TEST_F(LifecycleTest, OnEnableAndOnDisableFollowSetActiveAndSetEnabled) {
    GameObject* hero = GameObject::Create("Hero");
    GameObject* sidekick = GameObject::Create("Sidekick", hero);
    auto* heroProbe = hero->AddComponent<LifeProbe>();
    auto* sidekickProbe = sidekick->AddComponent<LifeProbe>();
    // Uses up Awake, OnEnable and Start for both probes, so the table below expects none of them.
    Step();
    Take();

    struct Change {
        const char* what;
        std::function<void()> act;
        Events_t expected;
    };
    // The rows run in order and build on each other, so moving or inserting one changes what later
    // rows should expect. For example, "activate the parent" gives Hero:OnEnable alone because the
    // row before it switched Sidekick off by itself; Sidekick wakes one row later. Rows with an
    // empty list check that repeating a state, or changing a switch hidden by an inactive parent,
    // calls no hook.
    const Change changes[] = {
        {"a frame", [&] { Step(); }, {"Hero:Update", "Sidekick:Update"}},
        {"deactivate the parent", [&] { hero->SetActive(false); }, {"Hero:OnDisable", "Sidekick:OnDisable"}},
        {"deactivate it again", [&] { hero->SetActive(false); }, {}},
        {"a frame while inactive", [&] { Step(); }, {}},
        {"deactivate the child under an inactive parent", [&] { sidekick->SetActive(false); }, {}},
        {"activate the parent", [&] { hero->SetActive(true); }, {"Hero:OnEnable"}},
        {"activate the child", [&] { sidekick->SetActive(true); }, {"Sidekick:OnEnable"}},
        {"disable a behaviour", [&] { heroProbe->SetEnabled(false); }, {"Hero:OnDisable"}},
        {"disable it again", [&] { heroProbe->SetEnabled(false); }, {}},
        {"a frame with one disabled", [&] { Step(); }, {"Sidekick:Update"}},
        {"deactivate while disabled", [&] { hero->SetActive(false); }, {"Sidekick:OnDisable"}},
        {"enable while inactive", [&] { heroProbe->SetEnabled(true); }, {}},
        {"activate with it enabled", [&] { hero->SetActive(true); }, {"Hero:OnEnable", "Sidekick:OnEnable"}},
        {"disable and enable", [&] {
             // Both switches happen between two frames and must still give their two hooks, not
             // cancel out.
             sidekickProbe->SetEnabled(false);
             sidekickProbe->SetEnabled(true);
         },
         {"Sidekick:OnDisable", "Sidekick:OnEnable"}},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(Take(), c.expected);
    }
}

}  // namespace

namespace {

TEST_F(LifecycleTest, EveryPerFrameHookWithABodyRunsThoughItsClassGivesNoOther) {
    GameObject::Create("Late")->AddComponent<LateOnly>();
    GameObject::Create("Fixed")->AddComponent<FixedOnly>();
    GameObject::Create("Heir")->AddComponent<InheritedUpdate>();
    // Takes care of Awake, OnEnable and Start, so the frame measured next holds per-frame hooks
    // only.
    Step();  // starts
    Take();
    Step();
    const Events_t frame = Take();
    EXPECT_EQ(CountOf(frame, "Late:LateUpdate"), 1u);
    EXPECT_GE(CountOf(frame, "Fixed:FixedUpdate"), 1u);
    EXPECT_EQ(CountOf(frame, "Heir:Update"), 1u) << "an Update inherited from a parent class still runs";
    // One LateUpdate, one Update and however many FixedUpdates the frame held: with one fixed step
    // the size is 3. A surplus entry, such as a second Start, would break the sum.
    EXPECT_EQ(frame.size(), 2 + CountOf(frame, "Fixed:FixedUpdate"));
}

}  // namespace
