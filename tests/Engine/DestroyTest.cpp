/*
 * Checks when a destroyed object really goes: Destroy marks it, it stays usable for the rest of
 * the frame, and the removal with its hooks comes at the frame's end. Probe components write each
 * hook as "name:hook" into one event list shared by all tests here, and the tests compare that
 * list for order and count. Refs show the other side, since they turn false once their object is
 * gone. Subtrees, repeated requests and delays in game time follow the same path.
 */
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "WorldFixture.h"

namespace {

using Engine::GameObject;
using EngineTest::Events;
using Engine::Ref;
using EngineTest::Before;
using EngineTest::CountOf;

// Records its calls under the name of its object, so the list tells which object got which hook
// and in what order. Poke is a plain call that proves the component still works after its
// destruction was asked for.
class DestroyProbe : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t) { t.Operation("Poke", &DestroyProbe::Poke); }

    void Poke() { Events().push_back(name() + ":Poke"); }
    void LateUpdate() override { Events().push_back(name() + ":LateUpdate"); }
    void OnDisable() override { Events().push_back(name() + ":OnDisable"); }
    void OnDestroy() override { Events().push_back(name() + ":OnDestroy"); }
};
ENGINE_REGISTER_COMPONENT(DestroyProbe);

// Destroys its target in its first Update, then looks for it again later in the same frame.
class DestroyTrigger : public Engine::Behaviour {
public:
    Ref<GameObject> target;
    bool fired = false;
    bool foundInUpdate = false;
    bool foundInLateUpdate = false;

    void Update() override {
        // One shot: fired keeps later frames from asking again, and an empty Ref covers both a
        // target not yet set and one already gone.
        if (fired || !target) return;
        fired = true;
        Engine::Destroy(target.Get());
        // Destroy has returned, yet the target can still be used through the Ref and found by
        // name; only its request flag has changed. The Poke below relies on the same rule.
        foundInUpdate = GameObject::FindGlobal(target->name()) == target.Get() && target->IsDestroyRequested();
        target->GetComponent<DestroyProbe>()->Poke();
    }
    void LateUpdate() override {
        // The Ref is tested first, so an empty one ends the check before any lookup by name.
        if (fired && !foundInLateUpdate) foundInLateUpdate = target && GameObject::FindGlobal("Victim") == target.Get();
    }
};
ENGINE_REGISTER_COMPONENT(DestroyTrigger);

class DestroyTest : public EngineTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The list lives outside the fixture, so entries of an earlier test would otherwise show
        // up in the comparisons.
        Events().clear();
    }
};

TEST_F(DestroyTest, ObjectDestroyedInUpdateStaysUsableUntilTheEndOfThatFrame) {
    GameObject* victim = GameObject::Create("Victim");
    Ref<DestroyProbe> probe = victim->AddComponent<DestroyProbe>();
    Ref<GameObject> victimRef = victim;
    auto* trigger = GameObject::Create("Host")->AddComponent<DestroyTrigger>();
    trigger->target = victim;

    // A single frame covers it all: the trigger's Update asks for the destruction, LateUpdate runs
    // for both objects, and then the victim is removed.
    Step();

    EXPECT_TRUE(trigger->foundInUpdate);
    EXPECT_TRUE(trigger->foundInLateUpdate);
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(trigger->target);
    EXPECT_EQ(GameObject::FindGlobal("Victim"), nullptr);
    // Its own LateUpdate still ran in that frame; the hooks of destruction came after.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Victim:Poke", "Victim:LateUpdate", "Victim:OnDisable",
                                                  "Victim:OnDestroy"}));
    // Three more frames add nothing: no hook runs for an object that is gone.
    Step(3);
    EXPECT_EQ(Events().size(), 4u);
}

TEST_F(DestroyTest, DestroyAskedBetweenFramesHappensOnceAtTheEndOfTheNextFrame) {
    GameObject* victim = GameObject::Create("Victim");
    victim->AddComponent<DestroyProbe>();
    Ref<GameObject> ref = victim;
    Step();
    // Drops the LateUpdate entry of the first frame, so the list can be expected empty until the
    // removal.
    Events().clear();

    Engine::Destroy(victim);
    Engine::Destroy(victim);  // asking twice changes nothing
    EXPECT_TRUE(ref);
    EXPECT_TRUE(victim->IsDestroyRequested());
    EXPECT_EQ(GameObject::FindGlobal("Victim"), victim);
    EXPECT_TRUE(Events().empty());

    // The request made between frames waits for the end of this one, and asking twice still gives
    // each hook once.
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(CountOf(Events(), "Victim:OnDisable"), 1u);
    EXPECT_EQ(CountOf(Events(), "Victim:OnDestroy"), 1u);
    EXPECT_TRUE(Before(Events(), "Victim:OnDisable", "Victim:OnDestroy"));
}

TEST_F(DestroyTest, DestroyingAParentDestroysItsWholeSubtree) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    GameObject* grandchild = GameObject::Create("Grandchild", child);
    GameObject* sleeper = GameObject::Create("Sleeper", parent);
    // Switched off before its probe is added, so that probe never wakes.
    sleeper->SetActive(false);
    for (GameObject* o : {parent, child, grandchild, sleeper}) o->AddComponent<DestroyProbe>();
    std::vector<Ref<GameObject>> objects = {parent, child, grandchild, sleeper};
    std::vector<Ref<DestroyProbe>> probes;
    // Refs to the components are kept apart from those to the objects, as both kinds must turn
    // false.
    for (auto& o : objects) probes.emplace_back(o->GetComponent<DestroyProbe>());
    GameObject* bystander = GameObject::Create("Bystander");
    Step();
    Events().clear();

    Engine::Destroy(parent);
    Step();

    for (size_t i = 0; i < objects.size(); ++i) {
        EXPECT_FALSE(objects[i]) << i;
        EXPECT_FALSE(probes[i]) << i;
    }
    for (const char* name : {"Parent", "Child", "Grandchild"}) {
        SCOPED_TRACE(name);
        const std::string n = name;
        EXPECT_EQ(CountOf(Events(), n + ":OnDisable"), 1u);
        EXPECT_EQ(CountOf(Events(), n + ":OnDestroy"), 1u);
        EXPECT_TRUE(Before(Events(), n + ":OnDisable", n + ":OnDestroy"));
    }
    // Never enabled nor awake, so it has nothing to be told.
    EXPECT_EQ(CountOf(Events(), "Sleeper:OnDisable"), 0u);
    EXPECT_EQ(CountOf(Events(), "Sleeper:OnDestroy"), 0u);
    // An unrelated root object survives, and it is the sole root left.
    EXPECT_EQ(world().ActiveScene().GetRootGameObjects(), std::vector<GameObject*>{bystander});
}

TEST_F(DestroyTest, DelayedDestroyCountsGameTime) {
    GameObject* victim = GameObject::Create("Victim");
    victim->AddComponent<DestroyProbe>();
    Ref<GameObject> ref = victim;

    // 1 s is 30 frames of game time, so the object must still be there after 29.
    Engine::Destroy(victim, 1.0f);
    Step(29);  // 0.97 s
    EXPECT_TRUE(ref);
    EXPECT_EQ(GameObject::FindGlobal("Victim"), victim);

    Engine::Time::SetTimeScale(0.0f);
    // Frames go on running here, but at scale 0 they add no game time, so the count stays at 29
    // frames.
    RunSeconds(5.0f);
    EXPECT_TRUE(ref) << "a stopped clock must hold the destruction back";

    Engine::Time::SetTimeScale(1.0f);
    // 31 frames in all, one more than the 30 that make up 1 s, so the result does not hang on
    // rounding in the sum.
    Step(2);  // 1.03 s of game time
    EXPECT_FALSE(ref);
    // The hook count shows that the wait ended in a single removal.
    EXPECT_EQ(CountOf(Events(), "Victim:OnDestroy"), 1u);
}

}  // namespace
