/*
 * Checks how scene objects are looked up by name, path or tag: which of several matches wins, in
 * what order they come, and whether inactive ones count. The first fixture loads one small scene
 * from JSON text in which each tag is unique, so a test can tell objects of the same name apart by
 * tag. Global lookups are expected to skip whatever is inactive itself or through a parent, while
 * lookups starting from an object include it. The last test loads its own two scenes beside a
 * surviving object to pin down the order between scenes.
 */
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/Scene.h"
#include "WorldFixture.h"

namespace {

using Engine::GameObject;

// Two roots named alike, deeper matches on both sides of a shallower one, an inactive branch and root.
constexpr const char* kLookupScene = R"({
  "scene": "Lookup",
  "objects": [
    {"name": "Root", "tag": "root-1", "children": [
      {"name": "Branch", "tag": "branch", "children": [
        {"name": "Leaf", "tag": "leaf-deep"}
      ]},
      {"name": "Leaf", "tag": "leaf-shallow"},
      {"name": "Hidden", "tag": "hidden", "active": false, "children": [
        {"name": "Secret", "tag": "secret"},
        {"name": "Leaf", "tag": "leaf-hidden"}
      ]}
    ]},
    {"name": "Root", "tag": "root-2", "children": [
      {"name": "Only", "tag": "only"}
    ]},
    {"name": "Dormant", "tag": "dormant", "active": false}
  ]
})";

// Stands for a null result in the tables; no object in the scene has this tag.
constexpr const char* kNone = "(none)";

// Accepts null, so a miss is compared and printed like any other result.
std::string TagOf(const GameObject* o) { return o ? o->tag() : kNone; }

struct LookupCase {
    const char* query;
    const char* expectedTag;
};

class ObjectLookupTest : public EngineTest::WorldFixture {
protected:
    // The scene text must be written under its name before that name is loaded. A failed load is
    // fatal, and GoogleTest then skips the test body, so no test runs with firstRoot_ still null.
    void SetUp() override {
        WorldFixture::SetUp();
        WriteScene("Lookup", kLookupScene);
        ASSERT_TRUE(world().LoadSceneNow("Lookup")) << ErrorText();
        firstRoot_ = world().ActiveScene().roots().at(0).get();
    }
    // Borrowed from the active scene, which holds the object; this is the root tagged root-1, not
    // its namesake.
    GameObject* firstRoot_ = nullptr;
};

// A path without a leading slash may start at any depth, so "Branch/Leaf" matches although Branch
// is no root. For "Root/Only" the first Root has just Branch, Leaf and Hidden below it, so the
// match comes from root-2.
TEST_F(ObjectLookupTest, FindGlobalReturnsTheFirstActiveMatchDepthFirst) {
    const LookupCase cases[] = {
        {"Root", "root-1"},
        {"Leaf", "leaf-deep"},          // depth-first: the leaf under the earlier branch wins
        {"Root/Leaf", "leaf-shallow"},  // each path step looks at direct children only
        {"Branch/Leaf", "leaf-deep"},
        {"Root/Branch/Leaf", "leaf-deep"},
        {"Root/Only", "only"},  // the first Root lacks the child, so the search goes on
        {"/Root/Only", "only"},
        {"/Leaf", kNone},  // a leading slash starts at the roots
        {"Hidden", kNone},
        {"Secret", kNone},  // active itself, but under an inactive parent
        {"Hidden/Secret", kNone},
        {"Root/Hidden/Secret", kNone},
        {"Root/Hidden/Leaf", kNone},
        {"Dormant", kNone},
        {"Missing", kNone},
        {"Root/Missing", kNone},
        {"", kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(TagOf(GameObject::FindGlobal(c.query)), c.expectedTag);
    }
}

TEST_F(ObjectLookupTest, FindGlobalFollowsActivationChanges) {
    // Reached through Find because FindGlobal would return null for an inactive object. Secret was
    // never switched off itself, so activating its parent is enough to make it findable.
    firstRoot_->Find("Hidden")->SetActive(true);
    EXPECT_EQ(TagOf(GameObject::FindGlobal("Secret")), "secret");
    EXPECT_EQ(TagOf(GameObject::FindGlobal("Root/Hidden/Secret")), "secret");
    EXPECT_EQ(TagOf(GameObject::FindGlobal("Leaf")), "leaf-deep") << "still the first in depth-first order";

    // Takes the whole subtree out of global lookups. All three leaves lie below this root, so
    // "Leaf" finds nothing, while "Root" falls through to the second one.
    firstRoot_->SetActive(false);
    EXPECT_EQ(TagOf(GameObject::FindGlobal("Root")), "root-2");
    EXPECT_EQ(TagOf(GameObject::FindGlobal("Leaf")), kNone);
    EXPECT_EQ(TagOf(GameObject::FindGlobal("Secret")), kNone);

    // The child lookups below do not care about activity.
    EXPECT_EQ(TagOf(firstRoot_->Find("Branch/Leaf")), "leaf-deep");
}

// One walk tells for several names what FindGlobal finds for each.
TEST_F(ObjectLookupTest, FoundGlobalTellsForEachNameWhetherFindGlobalFindsIt) {
    const char* names[] = {"Root", "Leaf", "Hidden", "Secret", "Dormant", "Only", "Missing"};
    // Compares each flag with a separate FindGlobal call, then returns the flags so that they are
    // also held against literal values; two lookups that were wrong in the same way would still
    // fail there.
    auto found = [&] {
        const std::vector<bool> out = GameObject::FoundGlobal(names);
        for (size_t i = 0; i < std::size(names); ++i)
            EXPECT_EQ(out[i], GameObject::FindGlobal(names[i]) != nullptr) << names[i];
        return out;
    };
    EXPECT_EQ(found(), (std::vector<bool>{true, true, false, false, false, true, false}));
    firstRoot_->Find("Hidden")->SetActive(true);
    // Activating Hidden flips the third and fourth flags, for Hidden and Secret, and leaves the
    // others alone.
    EXPECT_EQ(found(), (std::vector<bool>{true, true, true, true, false, true, false}));
    firstRoot_->SetActive(false);  // the other Root is still there
    EXPECT_EQ(found(), (std::vector<bool>{true, false, false, false, false, true, false}));

    const char* absent[] = {"Secret", "Dormant", "Missing"};
    // The active name stands second, so a miss in front must not end the search.
    const char* oneThere[] = {"Secret", "Only"};
    EXPECT_FALSE(GameObject::AnyFoundGlobal(absent));
    EXPECT_TRUE(GameObject::AnyFoundGlobal(oneThere));
}

// "Leaf" gives leaf-shallow here, where FindGlobal gives leaf-deep: Find does not descend unless
// the path says so.
TEST_F(ObjectLookupTest, ChildFindWalksDirectChildrenAndIncludesInactiveOnes) {
    const LookupCase cases[] = {
        {"Leaf", "leaf-shallow"},
        {"Branch/Leaf", "leaf-deep"},
        {"Hidden", "hidden"},
        {"Hidden/Secret", "secret"},
        {"Hidden/Leaf", "leaf-hidden"},
        {"Secret", kNone},  // a grandchild, not a child
        {"Only", kNone},    // under the other Root
        {"Branch/Missing", kNone},
        {"Root", kNone},  // not the object itself
        {"", kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(TagOf(firstRoot_->Find(c.query)), c.expectedTag);
    }
}

// Branch, Leaf and Hidden form the first level and are all compared before any grandchild, so the
// shallow leaf wins although Branch, with its own leaf, comes earlier.
TEST_F(ObjectLookupTest, FindDeepChildIsBreadthFirstAndIncludesInactiveOnes) {
    const LookupCase cases[] = {
        {"Leaf", "leaf-shallow"},  // the direct child beats the deeper leaves before and after it
        {"Secret", "secret"},
        {"Branch", "branch"},
        {"Root", kNone},
        {"Only", kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(TagOf(firstRoot_->FindDeepChild(c.query)), c.expectedTag);
    }
}

TEST_F(ObjectLookupTest, FindGameObjectsWithTagReturnsOnlyActiveObjectsInDepthFirstOrder) {
    auto tagAll = [](GameObject* o) { o->SetTag("Pickup"); };
    for (const char* path : {"Branch/Leaf", "Leaf", "Hidden", "Hidden/Secret"}) tagAll(firstRoot_->Find(path));
    // Taken from the root list by position, since a global lookup skips the inactive Dormant.
    GameObject* dormant = world().ActiveScene().roots().at(2).get();
    tagAll(dormant);
    GameObject* loose = GameObject::Create("Loose");
    tagAll(loose);

    // Hidden, its child Secret and Dormant carry the tag too, but are left out as inactive.
    const std::vector<GameObject*> expected = {firstRoot_->Find("Branch/Leaf"), firstRoot_->Find("Leaf"), loose};
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Pickup"), expected);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("NoSuchTag").empty());

    firstRoot_->Find("Leaf")->SetActive(false);
    dormant->SetActive(true);
    // Dormant comes before Loose because the order follows the roots, not the time of activation.
    const std::vector<GameObject*> after = {firstRoot_->Find("Branch/Leaf"), dormant, loose};
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Pickup"), after);
}

class SceneOrderLookupTest : public EngineTest::WorldFixture {};

TEST_F(SceneOrderLookupTest, LookupsVisitScenesInLoadOrderThenSurvivingObjects) {
    // Made (and kept) before either scene is loaded, yet looked up after both.
    GameObject* survivor = GameObject::Create("Shared");
    survivor->SetTag("shared");
    // Moves the object into a scene of its own, which the expectations below see under the name
    // DontDestroyOnLoad.
    Engine::DontDestroyOnLoad(survivor);

    WriteScene("Alpha", R"({"scene": "Alpha", "objects": [
        {"name": "Holder", "children": [{"name": "Shared", "tag": "shared"}]}]})");
    WriteScene("Beta", R"({"scene": "Beta", "objects": [{"name": "Shared", "tag": "shared"}]})");
    ASSERT_TRUE(world().LoadSceneNow("Alpha")) << ErrorText();
    // The second argument keeps Alpha loaded beside Beta; the tag lookup below must see both.
    ASSERT_TRUE(world().LoadSceneNow("Beta", true)) << ErrorText();

    auto sceneOf = [](GameObject* o) { return o ? o->scene()->name() : std::string(kNone); };
    auto tagScenes = [&] {
        std::vector<std::string> names;
        for (GameObject* o : GameObject::FindGameObjectsWithTag("shared")) names.push_back(sceneOf(o));
        return names;
    };

    EXPECT_EQ(sceneOf(GameObject::FindGlobal("Shared")), "Alpha");
    EXPECT_EQ(tagScenes(), (std::vector<std::string>{"Alpha", "Beta", "DontDestroyOnLoad"}));

    // Each deactivation hides the current winner, so the next one in order shows through: Alpha,
    // Beta, the survivor, then null.
    GameObject::FindGlobal("Shared")->SetActive(false);
    EXPECT_EQ(sceneOf(GameObject::FindGlobal("Shared")), "Beta");
    GameObject::FindGlobal("Shared")->SetActive(false);
    EXPECT_EQ(GameObject::FindGlobal("Shared"), survivor);
    EXPECT_EQ(tagScenes(), (std::vector<std::string>{"DontDestroyOnLoad"}));
    survivor->SetActive(false);
    EXPECT_EQ(GameObject::FindGlobal("Shared"), nullptr);
}

}  // namespace
