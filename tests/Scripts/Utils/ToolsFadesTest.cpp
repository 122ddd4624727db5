/*
 * Checks the fade helpers of Tools for sprites, UI images and skeletons: how many frames each form
 * takes, which alpha it ends at, whether the object stays active, and when the action runs. A test
 * starts a fade, steps the fixture's world frame by frame, and looks just before and just after
 * the expected last frame. Actions report through Note, which adds a line to the shared list seen,
 * describing the object that watched points to at that moment. Both are globals, so SetUp resets
 * them before each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Engine/WorldFixture.h"

namespace {

using Engine::GameObject;
using Engine::SpriteRenderer;
using EngineTest::Contains;

// What the actions saw: "action" plus whether their object was still active then.
std::vector<std::string> seen;
// Has to be set before a fade whose action is Note, because a null pointer is also reported as
// inactive.
GameObject* watched = nullptr;
void Note() { seen.push_back(watched && watched->activeSelf() ? "action:active" : "action:inactive"); }

class ToolsFadesTest : public EngineTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The globals outlive a test: old lines would spoil the next comparison, and watched would
        // still point to an object of an earlier world.
        seen.clear();
        watched = nullptr;
    }

    static SpriteRenderer* Sprite(const std::string& name, GameObject* parent = nullptr, float alpha = 1.0f) {
        auto* r = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
        // The colour channels differ from each other and from 0 and 1, so a fade that touched more
        // than alpha would show.
        r->materialColor = {0.2f, 0.4f, 0.6f, alpha};
        return r;
    }

    // Steps until one frame before `frames`, checks the fade is under way, then steps the last one.
    void ExpectLastsFrames(const std::function<float()>& alpha, float end, int frames) {
        // Call this straight after starting the fade, since a frame stepped in between would count
        // against the limit. Alpha comes as a function because it must be read again after each
        // step. The value must also start away from end, or the first check fails at once.
        Step(frames - 1);
        EXPECT_NE(alpha(), end) << "ended before frame " << frames;
        Step();
        EXPECT_FLOAT_EQ(alpha(), end) << "not ended at frame " << frames;
    }
};

TEST_F(ToolsFadesTest, EachSpriteFadeOutFormHasItsDurationAndEndsAsItSays) {
    struct Case {
        const char* form;
        std::function<void(GameObject*)> fade;
        int frames;  // 0.5 s: 15 frames, 0.35 s: 11, 0.2 s: 6
        // The name forms switch the object off by default, while the object forms leave it on.
        bool activeAfter;
        std::vector<std::string> actions;
    };
    const std::vector<std::string> none;
    const std::vector<std::string> beforeDeactivation = {"action:active"};
    // Frames follow from 30 per second: 0.5 s gives 15, 0.35 s gives 10.5 and so 11, and 0.2 s
    // gives 6. The forms do not share one default: a name with true and an action takes 11 frames,
    // but a name with only an action takes 15 and leaves the object active. Where an action is
    // given it sees the object still active, so it runs before any deactivation.
    const Case cases[] = {
        {"(name)", [](GameObject*) { Tools::FadeOutSprite("Bottle"); }, 15, false, none},
        {"(name, false)", [](GameObject*) { Tools::FadeOutSprite("Bottle", false); }, 15, true, none},
        {"(name, true)", [](GameObject*) { Tools::FadeOutSprite("Bottle", true); }, 15, false, none},
        {"(name, true, speed)", [](GameObject*) { Tools::FadeOutSprite("Bottle", true, 0.2f); }, 6, false, none},
        {"(name, false, speed)", [](GameObject*) { Tools::FadeOutSprite("Bottle", false, 0.2f); }, 6, true, none},
        {"(name, speed)", [](GameObject*) { Tools::FadeOutSprite("Bottle", 0.2f); }, 6, false, none},
        {"(name, speed, action)", [](GameObject*) { Tools::FadeOutSprite("Bottle", 0.2f, Note); }, 6, false,
         beforeDeactivation},
        {"(name, true, speed, action)", [](GameObject*) { Tools::FadeOutSprite("Bottle", true, 0.2f, Note); }, 6,
         false, beforeDeactivation},
        {"(name, false, speed, action)", [](GameObject*) { Tools::FadeOutSprite("Bottle", false, 0.2f, Note); }, 6,
         true, beforeDeactivation},
        {"(name, true, action)", [](GameObject*) { Tools::FadeOutSprite("Bottle", true, Note); }, 11, false,
         beforeDeactivation},
        {"(name, action)", [](GameObject*) { Tools::FadeOutSprite("Bottle", [] { Note(); }); }, 15, true,
         beforeDeactivation},
        {"(object)", [](GameObject* o) { Tools::FadeOutSprite(o); }, 15, true, none},
        {"(object, speed)", [](GameObject* o) { Tools::FadeOutSprite(o, 0.2f); }, 6, true, none},
        {"(object, speed, action)", [](GameObject* o) { Tools::FadeOutSprite(o, 0.2f, Note); }, 6, true,
         beforeDeactivation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        seen.clear();
        SpriteRenderer* r = Sprite("Bottle");
        watched = r->gameObject();
        c.fade(watched);
        // One frame short of the end the sprite must still be partly visible, active, and without
        // its action.
        Step(c.frames - 1);
        EXPECT_GT(r->materialColor.a, 0.0f);
        EXPECT_TRUE(watched->activeSelf());
        EXPECT_TRUE(seen.empty());
        Step();
        EXPECT_FLOAT_EQ(r->materialColor.a, 0.0f);
        EXPECT_FLOAT_EQ(r->materialColor.g, 0.4f);
        EXPECT_EQ(watched->activeSelf(), c.activeAfter);
        EXPECT_EQ(seen, c.actions);
        // The old Bottle has to be gone before the next case makes another, or the lookup by name
        // could find the wrong one.
        Engine::Destroy(watched);
        Step();
    }
}

TEST_F(ToolsFadesTest, NameFormsFindOnlyActiveObjectsAndDoNothingWithoutOne) {
    SpriteRenderer* hidden = Sprite("Bottle");
    hidden->gameObject()->SetActive(false);
    Tools::FadeOutSprite("Bottle");
    Tools::FadeOutSprite("Nobody", true, 0.2f, Note);
    Tools::FadeOutSprite("Nobody", Note);
    Tools::FadeInSprite("Nobody", "Items");
    Tools::InitSpriteFadedOut("Nobody");
    Tools::InitUIImageFadedOut("Nobody");
    // One second is longer than the 15 frames of the default fade, so a fade started by mistake
    // would have finished and shown.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(hidden->materialColor.a, 1.0f);
    EXPECT_TRUE(seen.empty());
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(logged().empty()) << logged().front().text;
}

TEST_F(ToolsFadesTest, FadeInUnderAFatherActivatesTheChildAndFadesFromZeroOrFromWhereItStands) {
    GameObject* items = GameObject::Create("Items");
    SpriteRenderer* bottle = Sprite("Bottle", items, 0.4f);
    bottle->gameObject()->SetActive(false);
    Tools::FadeInSprite("Bottle", "Items");
    EXPECT_TRUE(bottle->gameObject()->activeSelf());
    Step();
    // Without an action the fade restarts from 0, so the first frame drops below the 0.4 set
    // before.
    EXPECT_LT(bottle->materialColor.a, 0.4f);  // from 0, not from 0.4
    Step(14);
    EXPECT_FLOAT_EQ(bottle->materialColor.a, 1.0f);

    bottle->materialColor.a = 0.4f;
    bottle->gameObject()->SetActive(false);
    watched = bottle->gameObject();
    Tools::FadeInSprite("Bottle", "Items", Note);
    Step();
    // With an action the fade goes on from the current alpha, so the first frame is already above
    // 0.4. It still takes the full 15 frames: 1 and 13 pass without the action, and the next one
    // brings it.
    EXPECT_GT(bottle->materialColor.a, 0.4f);
    Step(13);
    EXPECT_TRUE(seen.empty());
    Step();
    EXPECT_EQ(seen, std::vector<std::string>{"action:active"});

    // An object without a SpriteRenderer is still activated; only the fade is missing, and an
    // error line says so.
    GameObject::Create("Plain", items)->SetActive(false);
    Tools::FadeInSprite("Plain", "Items", 0.2f);
    EXPECT_TRUE(items->Find("Plain")->activeSelf());
    bool lineWritten = false;
    for (auto& l : logged()) lineWritten |= l.text == "ERROR: SpriteRenderer should not be null: Plain";
    EXPECT_TRUE(lineWritten);
}

TEST_F(ToolsFadesTest, InitialisedObjectsAreInvisibleAndInactiveUnlessAskedActive) {
    SpriteRenderer* a = Sprite("A");
    SpriteRenderer* b = Sprite("B");
    auto* image = GameObject::Create("Panel")->AddComponent<Engine::Image>();
    Tools::InitSpriteFadedOut("A");
    Tools::InitSpriteFadedOut("B", true);
    Tools::InitUIImageFadedOut("Panel");
    // The objects are looked at after a frame, so the result must also hold once the world has
    // run.
    Step();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_FALSE(image->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(a->materialColor.a, 0.0f);
    EXPECT_FLOAT_EQ(b->materialColor.a, 0.0f);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);


    // Initialised and brought back in the same frame: the fade-in still starts from 0.
    GameObject* items = GameObject::Create("Items");
    SpriteRenderer* rope = Sprite("Rope", items);
    Tools::InitSpriteFadedOut("Rope");
    // The form with an action starts from the current alpha, as the test of the father forms
    // shows. Rope was created at 1, so a value below 0.2 after one frame means that the
    // initialisation had already set 0, with no frame in between.
    Tools::FadeInSprite("Rope", "Items", Note);
    Step();
    EXPECT_LT(rope->materialColor.a, 0.2f);
    Step(14);
    EXPECT_FLOAT_EQ(rope->materialColor.a, 1.0f);
}

TEST_F(ToolsFadesTest, UIImagesFadeToTheirIntensityAndAFatherFormActivatesFirst) {
    GameObject* canvas = GameObject::Create("Canvas");
    auto* image = GameObject::Create("Panel", canvas)->AddComponent<Engine::Image>();
    image->gameObject()->SetActive(false);
    Tools::FadeInUIImage("Panel", "Canvas", 0.2f, Note);
    EXPECT_TRUE(image->gameObject()->activeSelf());
    // Set after the fade starts but before any frame runs. An image already at 1 would look
    // finished too early to ExpectLastsFrames.
    image->color.a = 0.0f;
    ExpectLastsFrames([&] { return image->color.a; }, 1.0f, 6);
    EXPECT_EQ(seen.size(), 1u);

    Tools::FadeOutUIImage("Panel", 0.2f);
    ExpectLastsFrames([&] { return image->color.a; }, 0.0f, 6);
    // The second argument is the alpha to reach and the third the duration, so the fade ends at
    // 0.6 and not at 1.
    Tools::FadeInUIImage(image->gameObject(), 0.6f, 0.35f, Note);
    ExpectLastsFrames([&] { return image->color.a; }, 0.6f, 11);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ToolsFadesTest, DirectChildrenFadeOutOneActionEachAndPlainChildrenGoAtOnce) {
    GameObject* shelf = GameObject::Create("Shelf");
    std::vector<SpriteRenderer*> sprites = {Sprite("A", shelf), Sprite("B", shelf), Sprite("C", shelf)};
    GameObject* plain = GameObject::Create("Plain", shelf);
    // Sits below a faded child, so its unchanged alpha shows that the fade does not go deeper than
    // direct children.
    SpriteRenderer* grandchild = Sprite("Deep", sprites[0]->gameObject());
    int actions = 0;
    // The action runs once per fading sprite, three times here; Plain has nothing to fade, so it
    // is switched off before any frame and brings no action. Shelf itself stays active.
    Tools::FadeOutSpriteWithChildren("Shelf", [&] { ++actions; }, 0.2f);
    EXPECT_FALSE(plain->activeSelf());
    Step(6);
    EXPECT_EQ(actions, 3);
    for (auto* r : sprites) EXPECT_FALSE(r->gameObject()->activeSelf());
    EXPECT_TRUE(shelf->activeSelf());
    EXPECT_FLOAT_EQ(grandchild->materialColor.a, 1.0f);

    Tools::FadeInSpriteWithChildren("Shelf", [&] { ++actions; }, 0.2f);
    for (auto* r : sprites) EXPECT_TRUE(r->gameObject()->activeSelf());
    EXPECT_TRUE(plain->activeSelf());
    Step(6);
    // The counter was not reset: three from fading out and three from fading in.
    EXPECT_EQ(actions, 6);
    EXPECT_FLOAT_EQ(sprites[2]->materialColor.a, 1.0f);
}

TEST_F(ToolsFadesTest, TheAvoidingFadeSkipsNamesAndItsActionGoesWithTheLastListedObject) {
    SpriteRenderer* room = Sprite("Room");
    SpriteRenderer* door = Sprite("Door", room->gameObject());
    SpriteRenderer* doorSpot = Sprite("DoorSpot", door->gameObject());
    SpriteRenderer* off = Sprite("Off", room->gameObject());
    off->gameObject()->SetActive(false);
    SpriteRenderer* lampSpot = Sprite("LampSpot", room->gameObject());
    int actions = 0;
    // Here the named object fades too, and so do its active descendants, except those whose name
    // contains the given text. Spot matches DoorSpot and LampSpot, and Off is left out because it
    // is inactive.
    Tools::FadeOutSpriteWithChildren("Room", "Spot", 0.2f, [&] { ++actions; });
    Step(6);
    EXPECT_FLOAT_EQ(room->materialColor.a, 0.0f);
    EXPECT_FLOAT_EQ(door->materialColor.a, 0.0f);
    EXPECT_FLOAT_EQ(doorSpot->materialColor.a, 1.0f);
    EXPECT_FLOAT_EQ(lampSpot->materialColor.a, 1.0f);
    EXPECT_FLOAT_EQ(off->materialColor.a, 1.0f);
    EXPECT_EQ(actions, 0);  // the last listed, LampSpot, is avoided
    EXPECT_TRUE(door->gameObject()->activeSelf());

    // Now DoorSpot fades but LampSpot is avoided, and there is still no action. So the list goes
    // depth first: Room, Door, DoorSpot, LampSpot. Breadth first, DoorSpot would come last and the
    // action would run.
    Tools::FadeOutSpriteWithChildren("Room", "Lamp", 0.2f, [&] { ++actions; });
    Step(6);
    EXPECT_FLOAT_EQ(doorSpot->materialColor.a, 0.0f);
    EXPECT_EQ(actions, 0);
    Engine::Destroy(lampSpot->gameObject());
    Step();
    // DoorSpot is already at 0, yet its fade still runs its frames and brings the action.
    Tools::FadeOutSpriteWithChildren("Room", "Lamp", 0.2f, [&] { ++actions; });
    Step(6);
    EXPECT_EQ(actions, 1);  // now DoorSpot is last
}

TEST_F(ToolsFadesTest, SkeletonsTakeTheStandardDurationWhateverTheSpeedAndDeactivateBeforeTheCallback) {
    GameObject* figure = GameObject::Create("Cook");
    auto* skeleton = figure->AddComponent<Engine::SkeletonAnimation>();
    auto alpha = [&] { return skeleton->alpha(); };

    // At 30 frames per second 2.0 would mean 60 frames, but the fade ends after 11. A speed of 0
    // is the exception below and ends within one frame.
    Tools::FadeOutSkeleton(skeleton, 2.0f);
    ExpectLastsFrames(alpha, 0.0f, 11);
    skeleton->SetAlpha(1.0f);
    Tools::FadeOutSkeleton(skeleton, 0.0f);
    Step();
    EXPECT_FLOAT_EQ(alpha(), 0.0f);

    watched = figure;
    Tools::FadeInSkeleton(skeleton, figure, Note);
    ExpectLastsFrames(alpha, 1.0f, 11);
    EXPECT_EQ(seen, std::vector<std::string>{"action:active"});

    seen.clear();
    // The form with an object name switches that object off, and does so before the action, the
    // reverse of the sprite forms.
    Tools::FadeOutSkeleton(skeleton, "Cook", Note);
    ExpectLastsFrames(alpha, 0.0f, 11);
    EXPECT_EQ(seen, std::vector<std::string>{"action:inactive"});

    // The fade before left figure inactive, so this call has to switch it on. The empty braces
    // stand for no action.
    Tools::FadeInSkeleton(skeleton, 0.0f, figure, {});
    EXPECT_TRUE(figure->activeSelf());
    Step();
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    skeleton->SetAlpha(0.0f);
    // Given the skeleton alone, the fade takes 15 frames and not 11.
    Tools::FadeInSkeleton(skeleton);
    ExpectLastsFrames(alpha, 1.0f, 15);
}

TEST_F(ToolsFadesTest, WhatMustBeThereAndIsNotIsLoggedAndLeftAlone) {
    GameObject* plain = GameObject::Create("Plain");
    Tools::SimpleFadeInSprite("Nobody");
    Tools::FadeOutUIImage("Nobody", 0.2f, Note);
    Tools::FadeInUIImage("Nobody", 0.2f, Note);
    Tools::FadeOutSpriteWithChildren("Nobody", Note, 0.2f);
    Tools::FadeOutSpriteWithChildren("Nobody", "Spot", 0.2f, Note);
    // The cast picks the form that takes an object rather than a name.
    Tools::FadeOutSprite(static_cast<GameObject*>(nullptr), 0.2f, Note);
    Tools::FadeInSkeleton(nullptr, plain, Note);
    Tools::FadeOutUIImage(plain, 0.2f, Note);  // no image
    // Asks for deactivation, yet Plain must stay active: without a sprite neither the fade nor
    // what follows it happens.
    Tools::FadeOutSprite("Plain", true, 0.2f, Note);  // no sprite
    RunSeconds(1);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(plain->activeSelf());
    const auto& misses = world().log().misses();
    // The five are the calls with the name Nobody; the null object and the null skeleton are not
    // counted under this key.
    EXPECT_EQ(misses.at("object Nobody"), 5);
    EXPECT_TRUE(Contains(ErrorText(), "no Image on Plain"));
}

}  // namespace
