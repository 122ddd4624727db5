/*
 * Checks single tweens on a World stepped in frames of 1/30 s: when they start and end, which
 * values they leave, and how kills, loops, time scale and destroyed targets change that. A tween
 * moves when the World steps, or jumps to its end when it is killed with completing, so the tests
 * make tweens, step, and then read values, flags or frame numbers. Cases in a loop share one
 * World, so a case ends its tweens and puts the time scale back before the next. The last test
 * needs no World and checks the ease curves as plain functions.
 */
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/AudioSource.h"
#include "Engine/Behaviour.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Ease.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Text.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Engine/Tweens.h"
#include "TweenFixture.h"

namespace {

using Engine::Ease;
using Engine::GameObject;
using Engine::LoopType;
using Engine::SpriteRenderer;
using Engine::Time;
using Engine::Tween;
using Engine::Tweens;
using EngineTest::Contains;

// Runs a piece of work in its next Update, so tweens can be made in the middle of a frame.
class TweenProbe : public Engine::Behaviour {
public:
    // Registers Ring under the name that the test passes to Invoke.
    static void Describe(Engine::TypeInfo& t) { t.Operation("Ring", &TweenProbe::Ring); }

    std::function<void()> nextUpdate;
    // Frame of the latest Ring, or -1 while there has been none.
    int64_t rangAt = -1;

    void Update() override {
        // The slot is emptied before the work runs, so the work runs once and may itself store new
        // work for the following Update without that being wiped.
        if (auto work = std::exchange(nextUpdate, nullptr)) work();
    }
    void Ring() { rangAt = Time::frameCount(); }
};
ENGINE_REGISTER_COMPONENT(TweenProbe);

using TweenTest = EngineTest::TweenFixture;

TEST_F(TweenTest, AZeroDurationTweenMadeFirstGivesTheNextTweenOnTheSameValueItsStart) {
    SpriteRenderer* bottle = Sprite("Bottle", 0.4f);
    bool zeroDone = false;
    Tweens::FadeSprite(bottle, 0.0f, 0.0f).OnComplete([&] { zeroDone = true; });
    // Made while alpha is still 0.4. The zero-duration tween runs first in the next update and
    // sets 0, and this one takes its start after that.
    Tweens::FadeSprite(bottle, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(bottle->materialColor.a, 0.4f) << "nothing changes before the next update";

    Step();
    EXPECT_TRUE(zeroDone) << "a zero duration still completes";
    // One of 15 frames has passed: 1 - (14/15)^2 is about 0.129 on the default curve. A start
    // taken at creation would give a value above 0.4.
    EXPECT_NEAR(bottle->materialColor.a, Engine::EaseValue(Engine::kDefaultEase, 1.0f / 15.0f), 1e-5)
        << "the fade starts from 0 and has had one frame of its 0.5 s";
    Step(14);
    EXPECT_FLOAT_EQ(bottle->materialColor.a, 1.0f);
    // Sprite() set red and blue to these values, and a fade must leave them alone.
    EXPECT_EQ(bottle->materialColor.r, 0.2f);
    EXPECT_EQ(bottle->materialColor.b, 0.6f);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameEndsInTheFrameOfADelayedCallOfTheSameLength) {
    for (float duration : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << duration << " s");
        auto* probe = GameObject::Create("Probe")->AddComponent<TweenProbe>();
        Step();
        float value = 0.0f;
        int64_t doneAt = -1;
        // Both are made back to back in one Update, so they share a starting frame and can be
        // compared. The inner callback refers to the test's own locals, not to this lambda, and so
        // may run after the lambda is gone.
        probe->nextUpdate = [&] {
            Linear(value, 1.0f, duration).OnComplete([&] { doneAt = Time::frameCount(); });
            probe->Invoke("Ring", duration);
        };
        RunSeconds(duration + 0.2f);
        EXPECT_FLOAT_EQ(value, 1.0f);
        // Without this check the next one would also pass if neither had happened, as both frames
        // start at -1.
        EXPECT_NE(doneAt, -1);
        EXPECT_EQ(doneAt, probe->rangAt);
        Engine::Destroy(probe->gameObject());
        Step();
    }
}

TEST_F(TweenTest, ATweenMadeBetweenFramesEndsAfterItsDurationOfFrames) {
    float value = 0.0f;
    bool done = false;
    Linear(value, 1.0f, 0.5f).OnComplete([&] { done = true; });
    // One frame short of 0.5 s. The first update after creation counts as a full frame, so 14
    // steps give 14/15 of the way.
    Step(14);
    EXPECT_FALSE(done);
    EXPECT_NEAR(value, 14.0f / 15.0f, 1e-5);
    Step();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, ATweenMadeInACompletionCallbackStartsAtTheNextUpdate) {
    float slide = 0.0f, backdrop = 0.5f;
    int64_t slideDone = -1, backdropDone = -1;
    // 0.35 s is 10.5 frames, so the slide ends in the eleventh.
    Linear(slide, -1200.0f, 0.35f).OnComplete([&] {
        slideDone = Time::frameCount();
        // Zero duration makes the start visible: if the new tween were advanced in the same
        // update, it would complete in the slide's own frame and the difference below would be 0.
        Linear(backdrop, 0.0f, 0.0f).OnComplete([&] { backdropDone = Time::frameCount(); });
    });
    RunSeconds(1.0f);
    ASSERT_NE(slideDone, -1);
    EXPECT_EQ(backdropDone, slideDone + 1);
    EXPECT_EQ(backdrop, 0.0f);
}

TEST_F(TweenTest, ALaterFadeOnAFadingObjectRunsBesideTheEarlierOneAndSetsTheValueWhileItRuns) {
    SpriteRenderer* r = Sprite("Bottle");
    bool outDone = false, inDone = false;
    // Linear over 30 frames, so alpha is 1 - n/30 after n frames and the values below can be
    // worked out by hand.
    Tweens::FadeSprite(r, 0.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { outDone = true; });
    Tweens::MoveLocalX(r->gameObject(), 9.0f, 1.0f);
    RunSeconds(0.5f);
    EXPECT_NEAR(r->materialColor.a, 0.5f, 1e-5);

    Tweens::FadeSprite(r, 1.0f, 0.2f).SetEase(Ease::Linear).OnComplete([&] { inDone = true; });
    // In this frame the earlier fade gives 1 - 16/30 = 0.467 and the later one 0.5 + 0.5/6 =
    // 0.583, so a value above 0.5 shows which of them wrote last.
    Step();
    EXPECT_GT(r->materialColor.a, 0.5f) << "the later tween sets the value last";
    Step(5);
    EXPECT_TRUE(inDone);
    EXPECT_FALSE(outDone);
    EXPECT_FLOAT_EQ(r->materialColor.a, 1.0f);
    // Frame 22, with the later fade over: the earlier one has moved on unseen and now shows 1 -
    // 22/30 = 0.267.
    Step();
    EXPECT_LT(r->materialColor.a, 0.5f) << "the earlier fade goes on";

    RunSeconds(0.5f);
    EXPECT_TRUE(outDone);
    EXPECT_FLOAT_EQ(r->materialColor.a, 0.0f);
    EXPECT_FLOAT_EQ(r->transform().localPosition.x, 9.0f) << "a tween of another value of the target ran too";
}

TEST_F(TweenTest, KillsReachTheTweensTheyNameWhereTheyStandOrAtTheirEnds) {
    // Tweens: 0 fades sprite a (id "fade"), 1 fades sprite b (id "fade"), 2 moves a's object (no id).
    struct Case {
        const char* what;
        // Performs the kill and returns how many tweens it reached, which must equal the number of
        // true entries in killed.
        std::function<int(SpriteRenderer* a, std::array<Tween, 3>& tweens)> kill;
        // Has to agree with what the kill function passes, since the expected values and
        // completions are chosen by it.
        bool complete;
        std::array<bool, 3> killed;
    };
    // A target matches by the very object the tween was made for. The fade belongs to the renderer
    // and the move to its game object, so killing by renderer reaches tween 0 and killing by game
    // object reaches tween 2, though both act on the same sprite.
    const Case cases[] = {
        {"by id", [](SpriteRenderer*, auto&) { return Tweens::Kill("fade"); }, false, {true, true, false}},
        {"by id, completing", [](SpriteRenderer*, auto&) { return Tweens::Kill("fade", true); }, true, {true, true, false}},
        {"by target", [](SpriteRenderer* a, auto&) { return Tweens::Kill(a); }, false, {true, false, false}},
        {"by target object, completing",
         [](SpriteRenderer* a, auto&) { return Tweens::Kill(a->gameObject(), true); },
         true,
         {false, false, true}},
        {"all", [](SpriteRenderer*, auto&) { return Tweens::KillAll(); }, false, {true, true, true}},
        {"by handle, completing",
         [](SpriteRenderer*, auto& t) {
             // The handle stands for one tween, so the case supplies the count itself.
             t[1].Kill(true);
             return 1;
         },
         true,
         {false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer* a = Sprite("A");
        SpriteRenderer* b = Sprite("B");
        std::array<int, 3> completions{};
        std::array<Tween, 3> tweens = {
            Tweens::FadeSprite(a, 0.0f, 1.0f).SetId("fade").OnComplete([&] { ++completions[0]; }),
            Tweens::FadeSprite(b, 0.0f, 1.0f).SetId("fade").OnComplete([&] { ++completions[1]; }),
            Tweens::MoveLocalX(a->gameObject(), 10.0f, 1.0f).OnComplete([&] { ++completions[2]; }),
        };
        // Same order as the tweens, so one index serves for tween, value, end and completion
        // count.
        auto values = [&] { return std::array<float, 3>{a->materialColor.a, b->materialColor.a, a->transform().localPosition.x}; };
        const std::array<float, 3> ends = {0.0f, 0.0f, 10.0f};
        Step(6);
        const auto before = values();

        const int count = c.kill(a, tweens);
        EXPECT_EQ(count, static_cast<int>(std::count(c.killed.begin(), c.killed.end(), true)));
        for (int i = 0; i < 3; ++i) {
            if (!c.killed[i]) continue;
            EXPECT_FALSE(tweens[i].IsActive()) << i;
            // No frame has passed since the kill, so a completion counted here was made inside the
            // kill call.
            EXPECT_EQ(completions[i], c.complete ? 1 : 0) << i;
            EXPECT_FLOAT_EQ(values()[i], c.complete ? ends[i] : before[i]) << i;
        }
        RunSeconds(1.5f);
        for (int i = 0; i < 3; ++i) {
            // Just the tweens killed where they stood remain without a completion. The spared ones
            // have had 6 + 45 frames, more than the 30 they need, and the completed ones must not
            // complete a second time.
            EXPECT_EQ(completions[i], c.killed[i] && !c.complete ? 0 : 1) << i;
            EXPECT_FLOAT_EQ(values()[i], c.killed[i] && !c.complete ? before[i] : ends[i]) << i;
        }
        Engine::Destroy(a->gameObject());
        Engine::Destroy(b->gameObject());
        Step();
    }
}

TEST_F(TweenTest, KillAllExceptSparesTheNamedTweensAndTheStepsOfASparedSequence) {
    float toast = 0.0f, flight = 0.0f, pager = 0.0f, room = 0.0f, plain = 0.0f;
    std::vector<std::string> done;
    auto note = [&done](const char* what) { return [&done, what] { done.push_back(what); }; };
    Engine::Sequence seq = Tweens::NewSequence();
    // Append returns the sequence, so this id names the sequence. Its step has no id of its own
    // and is spared through the sequence it belongs to.
    seq.Append(Linear(toast, 1.0f, 0.5f).OnComplete(note("toast step"))).SetId("item_sequence_pick");
    Linear(flight, 1.0f, 0.5f).SetId("item_move").OnComplete(note("flight"));
    Linear(pager, 1.0f, 0.5f).SetId("pager_effect").OnComplete(note("pager"));
    Linear(room, 1.0f, 0.5f).SetId("room_fade").OnComplete(note("room"));
    Linear(plain, 1.0f, 0.5f).OnComplete(note("plain"));
    Step(3);

    // Counts room and plain: one has an id that is not on the list, the other has none, and having
    // none does not spare a tween.
    EXPECT_EQ(Tweens::KillAllExcept({"item_sequence_pick", "item_move", "pager_effect"}), 2);
    const float roomAt = room, plainAt = plain;
    RunSeconds(1.0f);
    // The three survivors end in the same frame and complete in the order they were made.
    EXPECT_EQ(done, (std::vector<std::string>{"toast step", "flight", "pager"}));
    EXPECT_EQ(toast, 1.0f);
    EXPECT_EQ(room, roomAt);
    EXPECT_EQ(plain, plainAt);
    // Shows that the room tween was already moving, so the unchanged value above comes from the
    // kill and not from a tween that never began.
    EXPECT_GT(roomAt, 0.0f);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsWithoutEffectOrCallback) {
    struct Case {
        const char* what;
        bool killCompletingAfterwards;
    };
    for (const auto& c : {Case{"left to run", false}, Case{"killed with completing", true}}) {
        SCOPED_TRACE(c.what);
        SpriteRenderer* r = Sprite("Doomed");
        bool done = false;
        Tween fade = Tweens::FadeSprite(r, 0.0f, 1.0f).OnComplete([&] { done = true; });
        Step(6);
        EXPECT_TRUE(Tweens::IsTweening(r));
        Engine::Destroy(r->gameObject());
        Step();  // gone at the end of this frame; a setter that still ran would write freed memory
        // The tween has already stopped with its target, so completing it through the old handle
        // must neither write the end value nor call back.
        if (c.killCompletingAfterwards) fade.Kill(true);
        RunSeconds(1.5f);
        EXPECT_FALSE(done);
        EXPECT_FALSE(fade.IsActive());
        // Losing the target is an ordinary end for a tween and logs nothing.
        EXPECT_EQ(ErrorText(), "");
    }
}

TEST_F(TweenTest, GameTimeTweensStandStillAtTimeScaleZeroAndRealTimeOnesGoOn) {
    struct Case {
        float scale;
        int gameFrames;  // frames until the game-time tween of 0.5 s ends; 0: never
    };
    for (const Case& c : {Case{1.0f, 15}, Case{0.5f, 30}, Case{0.0f, 0}}) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.scale);
        float game = 0.0f, real = 0.0f;
        Linear(game, 1.0f, 0.5f);
        // SetUpdate(true) puts the tween on real time, which the scale does not touch.
        Linear(real, 1.0f, 0.5f).SetUpdate(true);
        Time::SetTimeScale(c.scale);
        // 0.5 s of real time, enough for the real-time tween at each of the scales.
        Step(15);
        EXPECT_FLOAT_EQ(real, 1.0f);
        if (c.gameFrames == 0) {
            EXPECT_EQ(game, 0.0f);
            Time::SetTimeScale(1.0f);
            // Nothing was gained while frozen, so the full 15 frames are still to run: after 14
            // the tween is just short of its end.
            Step(14);
            EXPECT_LT(game, 1.0f) << "it resumes where it stood";
            Step();
            EXPECT_FLOAT_EQ(game, 1.0f);
        } else {
            // The 15 frames already stepped are taken off: none remain at scale 1, and 15 more at
            // scale 0.5.
            Step(c.gameFrames - 15);
            EXPECT_FLOAT_EQ(game, 1.0f);
        }
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(TweenTest, LoopsAndYoyoEndOnTheRightValueAndCompleteOnce) {
    struct Case {
        int loops;
        LoopType type;
        // After 18 frames the second loop is 0.1 / 0.5 = 0.2 done. Restart shows 0.2 and yoyo, on
        // its way back, 0.8; a single loop has ended and stays at 1.
        float at0_6;  // 0.1 s into the second loop
        // A yoyo ends where its last pass leads: an even number of loops returns to 0, an odd
        // number ends at 1.
        float end;
    };
    const Case cases[] = {
        {1, LoopType::Restart, 1.0f, 1.0f},
        {3, LoopType::Restart, 0.2f, 1.0f},
        {2, LoopType::Yoyo, 0.8f, 0.0f},
        {3, LoopType::Yoyo, 0.8f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        float y = 0.0f;
        Linear(y, 1.0f, 0.5f).SetLoops(c.loops, c.type);
        Step(18);
        EXPECT_NEAR(y, c.at0_6, 1e-5);

        float x = 0.0f;
        int completions = 0;
        Tween t = Linear(x, 1.0f, 0.5f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        // Stops one frame before the end of all loops together, 44 of 45 frames for three loops,
        // so a completion made at the end of an earlier loop would be caught.
        Step(15 * c.loops - 1);
        EXPECT_EQ(completions, 0);
        EXPECT_TRUE(t.IsActive());
        Step();
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(t.IsActive());
        EXPECT_FLOAT_EQ(x, c.end);
        RunSeconds(1.0f);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, AnEndlessTweenRunsUntilKilledAndCompletesAtTheEndOfItsLoop) {
    for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
        float x = 0.0f;
        int completions = 0;
        Tween t = Linear(x, 1.0f, 0.5f).SetLoops(-1, type).OnComplete([&] { ++completions; });
        // 10.6 s is 21 whole loops of 0.5 s and 0.1 s more. The passes alternate from forward, so
        // the 22nd goes back.
        RunSeconds(10.6f);  // 0.1 s into its 22nd loop: a pass back for a yoyo
        EXPECT_TRUE(t.IsPlaying());
        EXPECT_NEAR(x, type == LoopType::Yoyo ? 0.8f : 0.2f, 1e-3);
        // With no last loop to jump to, completing goes to the end of the loop now running: 0 for
        // the pass back of a yoyo, 1 for a restart.
        t.Kill(true);
        EXPECT_EQ(completions, 1);
        EXPECT_FLOAT_EQ(x, type == LoopType::Yoyo ? 0.0f : 1.0f);
    }
}

TEST_F(TweenTest, TheWorldIsBusyWhileATweenThatWillEndIsRunning) {
    struct Case {
        const char* what;
        // Takes the float by reference because the tween keeps writing to it, so that float must
        // live until the tween is killed.
        std::function<Tween(float&)> make;
        bool busy;
    };
    // A tween makes the World busy if it will finish by itself. One that is endless, paused, or on
    // a game clock standing still has no end to wait for.
    const Case cases[] = {
        {"a running tween", [](float& x) { return Linear(x, 1.0f, 1.0f); }, true},
        {"an endless one", [](float& x) { return Linear(x, 1.0f, 1.0f).SetLoops(-1); }, false},
        {"a paused one",
         [](float& x) {
             Tween t = Linear(x, 1.0f, 1.0f);
             t.Pause();
             return t;
         },
         false},
        {"a game-time one at time scale 0",
         [](float& x) {
             // Set here, before the World steps, so the tween's first frame already has this
             // scale.
             Time::SetTimeScale(0.0f);
             return Linear(x, 1.0f, 1.0f);
         },
         false},
        {"a real-time one at time scale 0",
         [](float& x) {
             Time::SetTimeScale(0.0f);
             return Linear(x, 1.0f, 1.0f).SetUpdate(true);
         },
         true},
    };
    // A World without tweens must be idle, or the checks in the loop would prove nothing.
    EXPECT_FALSE(world().HasWorkDueWithin(3.0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        float x = 0.0f;
        Tween t = c.make(x);
        Step();
        EXPECT_EQ(world().HasWorkDueWithin(3.0), c.busy);
        // Ends the tween before x goes out of scope, then puts the scale back for the next case.
        // The check after that shows that a killed tween no longer counts as work.
        t.Kill();
        Time::SetTimeScale(1.0f);
        EXPECT_FALSE(world().HasWorkDueWithin(3.0));
    }
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheOtherTweensGoOn) {
    float a = 0.0f, b = 0.0f;
    bool bDone = false;
    // This one throws in its third frame, while the tween below still has three of its six frames
    // to go.
    Linear(a, 1.0f, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    Linear(b, 1.0f, 0.2f).OnComplete([&] { bDone = true; });
    RunSeconds(0.5f);
    EXPECT_TRUE(Contains(ErrorText(), "boom"));
    EXPECT_TRUE(bDone);
}

TEST_F(TweenTest, HelpersTweenTheirOwnFieldsAndNothingElse) {
    // An offset and a scale on the parent set world and local positions apart. A move to world
    // (150, 70, 3) must end at local ((150 - 100) / 2, (70 - 50) / 2, 3) = (25, 10, 3).
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().localPosition = {100.0f, 50.0f, 0.0f};
    parent->transform().localScale = {2.0f, 2.0f, 1.0f};
    GameObject* o = GameObject::Create("Thing", parent);
    auto* sprite = o->AddComponent<Engine::SpriteRenderer>();
    auto* image = o->AddComponent<Engine::Image>();
    auto* text = o->AddComponent<Engine::Text>();
    auto* group = o->AddComponent<Engine::CanvasGroup>();
    auto* skeleton = o->AddComponent<Engine::SkeletonAnimation>();
    auto* source = o->AddComponent<Engine::AudioSource>();
    const Engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    // Four different channels, each unlike grey's, so a channel left out or swapped shows.
    const Engine::Color paint{0.1f, 0.2f, 0.3f, 0.4f};

    struct Case {
        const char* what;
        std::function<Tween()> make;
        std::function<void()> check;
    };
    // Each check compares the whole colour or vector where there is one, so a helper for a single
    // axis or for alpha also proves that it left the other parts as they were. The comparisons are
    // exact because a finished tween must leave the end value itself.
    const Case cases[] = {
        {"FadeSprite", [&] { return Tweens::FadeSprite(sprite, 0.25f, 0.5f); },
         [&] {
             EXPECT_EQ(sprite->materialColor, (Engine::Color{0.5f, 0.5f, 0.5f, 0.25f}));
             EXPECT_EQ(sprite->color, grey) << "the renderer's own colour is not the material's";
         }},
        {"FadeImage", [&] { return Tweens::FadeImage(image, 0.25f, 0.5f); },
         [&] { EXPECT_EQ(image->color, (Engine::Color{0.5f, 0.5f, 0.5f, 0.25f})); }},
        {"FadeText", [&] { return Tweens::FadeText(text, 0.25f, 0.5f); },
         [&] { EXPECT_EQ(text->color, (Engine::Color{0.5f, 0.5f, 0.5f, 0.25f})); }},
        {"FadeCanvasGroup", [&] { return Tweens::FadeCanvasGroup(group, 0.25f, 0.5f); }, [&] { EXPECT_EQ(group->alpha, 0.25f); }},
        {"FadeSkeleton", [&] { return Tweens::FadeSkeleton(skeleton, 0.25f, 0.5f); },
         [&] { EXPECT_EQ(skeleton->color, (Engine::Color{0.5f, 0.5f, 0.5f, 0.25f})); }},
        {"FadeVolume", [&] { return Tweens::FadeVolume(source, 0.25f, 0.5f); }, [&] { EXPECT_EQ(source->volume(), 0.25f); }},
        {"ColorSprite", [&] { return Tweens::ColorSprite(sprite, paint, 0.5f); },
         [&] {
             EXPECT_EQ(sprite->materialColor, paint);
             EXPECT_EQ(sprite->color, grey);
         }},
        {"ColorImage", [&] { return Tweens::ColorImage(image, paint, 0.5f); }, [&] { EXPECT_EQ(image->color, paint); }},
        {"ColorText", [&] { return Tweens::ColorText(text, paint, 0.5f); }, [&] { EXPECT_EQ(text->color, paint); }},
        {"Move", [&] { return Tweens::Move(o, {150.0f, 70.0f, 3.0f}, 0.5f); },
         [&] { EXPECT_EQ(o->transform().localPosition, (Engine::Vector3{25.0f, 10.0f, 3.0f})); }},
        {"MoveX", [&] { return Tweens::MoveX(o, 150.0f, 0.5f); },
         [&] { EXPECT_EQ(o->transform().localPosition, (Engine::Vector3{25.0f, 0.0f, 0.0f})); }},
        {"MoveY", [&] { return Tweens::MoveY(o, 70.0f, 0.5f); },
         [&] { EXPECT_EQ(o->transform().localPosition, (Engine::Vector3{0.0f, 10.0f, 0.0f})); }},
        {"MoveZ", [&] { return Tweens::MoveZ(o, 3.0f, 0.5f); },
         [&] { EXPECT_EQ(o->transform().localPosition, (Engine::Vector3{0.0f, 0.0f, 3.0f})); }},
        {"MoveLocal", [&] { return Tweens::MoveLocal(o, {1.0f, 2.0f, 3.0f}, 0.5f); },
         [&] { EXPECT_EQ(o->transform().localPosition, (Engine::Vector3{1.0f, 2.0f, 3.0f})); }},
        {"MoveLocalX", [&] { return Tweens::MoveLocalX(o, 1.0f, 0.5f); },
         [&] { EXPECT_EQ(o->transform().localPosition, (Engine::Vector3{1.0f, 0.0f, 0.0f})); }},
        {"MoveLocalY", [&] { return Tweens::MoveLocalY(o, 2.0f, 0.5f); },
         [&] { EXPECT_EQ(o->transform().localPosition, (Engine::Vector3{0.0f, 2.0f, 0.0f})); }},
        {"MoveLocalZ", [&] { return Tweens::MoveLocalZ(o, 3.0f, 0.5f); },
         [&] { EXPECT_EQ(o->transform().localPosition, (Engine::Vector3{0.0f, 0.0f, 3.0f})); }},
        {"MoveAnchored", [&] { return Tweens::MoveAnchored(o, {1.0f, -1200.0f}, 0.5f); },
         [&] { EXPECT_EQ(o->transform().localPosition, (Engine::Vector3{1.0f, -1200.0f, 0.0f})); }},
        {"MoveAnchoredY", [&] { return Tweens::MoveAnchoredY(o, -1200.0f, 0.5f); },
         [&] { EXPECT_EQ(o->transform().localPosition, (Engine::Vector3{0.0f, -1200.0f, 0.0f})); }},
        {"Scale", [&] { return Tweens::Scale(o, 3.0f, 0.5f); },
         [&] { EXPECT_EQ(o->transform().localScale, (Engine::Vector3{3.0f, 3.0f, 3.0f})); }},
        {"ScaleX", [&] { return Tweens::ScaleX(o, 3.0f, 0.5f); },
         [&] { EXPECT_EQ(o->transform().localScale, (Engine::Vector3{3.0f, 1.0f, 1.0f})); }},
        {"RotateZ", [&] { return Tweens::RotateZ(o, 90.0f, 0.5f); }, [&] { EXPECT_EQ(o->transform().localRotationZ, 90.0f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one object, so the fields are reset first; otherwise a value left by the
        // case before could pass for this one's result.
        sprite->color = sprite->materialColor = image->color = text->color = skeleton->color = grey;
        group->alpha = 1.0f;
        source->SetVolume(1.0f);
        o->transform().localPosition = {};
        o->transform().localScale = {1.0f, 1.0f, 1.0f};
        o->transform().localRotationZ = 0.0f;
        Tween t = c.make();
        // Exactly the duration, 15 frames, so the tween must have ended in the last of them.
        RunSeconds(0.5f);
        EXPECT_FALSE(t.IsActive());
        c.check();
    }
}

TEST_F(TweenTest, AHelperGivenNothingLogsAnErrorAndGivesAnEmptyHandle) {
    bool called = false;
    // SetId and OnComplete may be chained on the empty handle, so callers need no check in
    // between; the callback is dropped.
    Tween t = Tweens::FadeSprite(nullptr, 0.0f, 0.5f).SetId("x").OnComplete([&] { called = true; });
    Tween m = Tweens::Move(nullptr, {}, 0.5f);
    RunSeconds(1.0f);
    EXPECT_FALSE(t.Valid());
    EXPECT_FALSE(m.Valid());
    EXPECT_FALSE(called);
    // The message names the helper that was called, which tells the two failures apart.
    EXPECT_TRUE(Contains(ErrorText(), "Tweens::FadeSprite"));
    EXPECT_TRUE(Contains(ErrorText(), "Tweens::Move"));
}

TEST(EaseTest, CurvesAtTheirKeyPoints) {
    struct Case {
        Ease ease;
        const char* name;
        // The quarter point tells the curves apart, since every InOut curve here gives 0.5
        // halfway. OutQuad, for example, gives 1 - 0.75^2 = 0.4375, and InOutCubic gives 4 *
        // 0.25^3 = 0.0625.
        float at0_25;
        float at0_5;
    };
    const Case cases[] = {
        {Ease::Linear, "Linear", 0.25f, 0.5f},
        {Ease::InSine, "InSine", 0.0761205f, 0.2928932f},
        {Ease::OutSine, "OutSine", 0.3826834f, 0.7071068f},
        {Ease::InOutSine, "InOutSine", 0.1464466f, 0.5f},
        {Ease::InQuad, "InQuad", 0.0625f, 0.25f},
        {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
        {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
        {Ease::InCubic, "InCubic", 0.015625f, 0.125f},
        {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
        {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f},
        {Ease::InQuart, "InQuart", 0.00390625f, 0.0625f},
        {Ease::OutQuart, "OutQuart", 0.68359375f, 0.9375f},
        {Ease::InOutQuart, "InOutQuart", 0.03125f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly, since a rounding error there would leave a tween beside
        // its start or end value.
        EXPECT_EQ(Engine::EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(Engine::EaseValue(c.ease, 0.25f), c.at0_25, 1e-6);
        EXPECT_NEAR(Engine::EaseValue(c.ease, 0.5f), c.at0_5, 1e-6);
        EXPECT_EQ(Engine::EaseValue(c.ease, 1.0f), 1.0f);
        EXPECT_EQ(Engine::EaseValue(c.ease, 1.5f), 1.0f) << "clamped";
    }
    // Other tests compute with kDefaultEase and would follow a change of it; this line pins which
    // curve it is.
    EXPECT_EQ(Engine::kDefaultEase, Ease::OutQuad);
}

}  // namespace
