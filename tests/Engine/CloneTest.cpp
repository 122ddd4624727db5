/*
 * Checks what Instantiate carries over to a copy and, in a last test, how the main camera maps
 * between screen and world. Probe components are put on an original, the copy is made, and its
 * fields, references, children and position are compared with the source. The copy must be
 * independent: it wakes by itself and outlives the original.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Behaviour.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/Screen.h"
#include "Engine/TypeRegistry.h"
#include "WorldFixture.h"

namespace {

using Engine::GameObject;

// The counter is a plain field and so is copied with the rest; the copy's own Awake then adds one.
// A probe that woke once therefore gives a copy that reads 2.
class CloneProbe : public Engine::Behaviour {
public:
    int value = 0;
    int awakes = 0;
    Engine::Ref<GameObject> other;
    void Awake() override { ++awakes; }
};

// Not copyable: cloning an object that carries it leaves it out, with an error.
class CloneHeavy : public Engine::Behaviour {
public:
    // A unique_ptr member removes the implicit copy constructor, which is what makes this
    // component impossible to copy.
    std::unique_ptr<int> owned = std::make_unique<int>(1);
};

class CloneTest : public EngineTest::WorldFixture {};

TEST_F(CloneTest, CopiesTheSubtreeWithFieldsAndWakesTheCopy) {
    GameObject* parent = GameObject::Create("Holder");
    parent->transform().localPosition = {10.0f, 20.0f, 0.0f};
    GameObject* original = GameObject::Create("Icon", parent);
    original->transform().localPosition = {1.0f, 2.0f, 3.0f};
    original->SetTag("Spotlight");
    original->area = Engine::Rect{0, 0, 5, 5};
    auto* probe = original->AddComponent<CloneProbe>();
    probe->value = 7;
    probe->other = parent;
    GameObject* child = GameObject::Create("Shadow", original);
    child->SetActive(false);

    // The original stands at (10, 20, 0) + (1, 2, 3) = (11, 22, 3). The copy has no parent, so its
    // own position must hold that sum.
    GameObject* copy = Engine::Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Icon(Clone)");
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->transform().position(), (Engine::Vector3{11.0f, 22.0f, 3.0f})) << "stands where the original stands";
    EXPECT_EQ(copy->tag(), "Spotlight");
    ASSERT_TRUE(copy->area.has_value());
    auto* copied = copy->GetComponent<CloneProbe>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, probe);
    EXPECT_EQ(copied->value, 7);
    EXPECT_EQ(copied->awakes, probe->awakes + 1) << "the copy wakes as a new object";
    // The parent lies outside the copied subtree, so the reference still points to the same
    // object.
    EXPECT_EQ(copied->other.Get(), parent);
    ASSERT_NE(copy->Find("Shadow"), nullptr);
    EXPECT_FALSE(copy->Find("Shadow")->activeSelf());

    // Given a parent, the copy keeps the local position (1, 2, 3) and not the world position.
    GameObject* underParent = Engine::Instantiate(*original, parent);
    EXPECT_EQ(underParent->transform().localPosition, original->transform().localPosition);

    Engine::Ref<GameObject> copyRef = copy;
    Engine::Destroy(original);
    Step();
    EXPECT_TRUE(copyRef) << "the copy lives on without its original";
    EXPECT_EQ(copied->value, 7);
}

TEST_F(CloneTest, AComponentThatCannotBeCopiedIsLeftOutWithAnError) {
    GameObject* original = GameObject::Create("Crate");
    original->AddComponent<CloneHeavy>();
    original->AddComponent<CloneProbe>();
    GameObject* copy = Engine::Instantiate(*original);
    EXPECT_EQ(copy->GetComponent<CloneHeavy>(), nullptr);
    // One component that fails does not stop the others from being copied.
    EXPECT_NE(copy->GetComponent<CloneProbe>(), nullptr);
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "CloneHeavy cannot be copied"));
}

TEST_F(CloneTest, MainCameraMapsScreenCornersToTheWorldAndBack) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().localPosition = {0.0f, 0.0f, -10.0f};
    auto* camera = cam->AddComponent<Engine::Camera>();
    GameObject::Create("Other")->AddComponent<Engine::Camera>();
    // The second camera has no MainCamera tag, so it must not be picked.
    ASSERT_EQ(Engine::Camera::main(), camera);
    const float w = static_cast<float>(Engine::Screen::width()), h = static_cast<float>(Engine::Screen::height());
    const Engine::Vector3 corner = camera->ScreenToWorldPoint({w, h, 0.0f});
    // The camera stands at x = y = 0, so the corner's coordinates are its distances from the
    // centre: orthographicSize is half the visible height, and the width follows from the aspect
    // ratio. A size of 5 on a 16:9 screen would give y = 5 and x = 8.89.
    EXPECT_FLOAT_EQ(corner.y, camera->orthographicSize);
    EXPECT_FLOAT_EQ(corner.x, camera->orthographicSize * w / h);
    const Engine::Vector3 back = camera->WorldToScreenPoint(corner);
    EXPECT_NEAR(back.x, w, 1e-2);
    EXPECT_NEAR(back.y, h, 1e-2);
}

}  // namespace
