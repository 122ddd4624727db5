/*
 * Plays sequences, timelines whose steps are tweens and callbacks, and checks when each step
 * happens, which value it starts from and what ends the whole. The tests build a sequence, advance
 * the World and read plain floats, flags or a log of events. Each log entry carries the number of
 * frames since Mark, so a test that compares the log calls Mark before it steps. Steps write to
 * captured locals, so a sequence must have ended before those go out of scope.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Ease.h"
#include "Engine/GameObject.h"
#include "Engine/Sequence.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "TweenFixture.h"

namespace {

using Engine::GameObject;
using Engine::Sequence;
using Engine::SpriteRenderer;
using Engine::Tween;
using Engine::Tweens;
using EngineTest::Contains;

class TweenSequenceTest : public EngineTest::TweenFixture {
protected:
    // "what@frames since the mark", for each event in the order they happen.
    std::vector<std::string> events;
    // The text is moved into the callback, but the frame is read when the callback runs, not when
    // it is made. A note "b" that fires six frames after the mark logs "b@6".
    auto Note(std::string what) {
        return [this, what = std::move(what)] { events.push_back(what + "@" + std::to_string(FramesSinceMark())); };
    }
};

TEST_F(TweenSequenceTest, StepsAndCallbacksHappenAtTheirPlacesOnTheTimeline) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    Mark();
    Sequence s = Tweens::NewSequence();
    // Append places a step at the current end and Join beside the step appended last. Insert and
    // InsertCallback take a time from the start and here leave the end at 1.5 s, so d starts there
    // and not at 0.4 s.
    s.AppendCallback(Note("start"))                                    // 0
        .Append(Linear(a, 1.0f, 0.5f).OnComplete(Note("a")))           // 0 to 0.5
        .Join(Linear(b, 1.0f, 0.2f).OnComplete(Note("b")))             // 0 to 0.2, beside a
        .AppendInterval(1.0f)                                          // to 1.5
        .AppendCallback(Note("after the interval"))                    // 1.5
        .Insert(0.3f, Linear(c, 1.0f, 0.1f).OnComplete(Note("c")))     // 0.3 to 0.4
        .InsertCallback(1.0f, Note("at 1 s"))                          // 1.0
        .Append(Linear(d, 1.0f, 0.5f).OnComplete(Note("d")));          // 1.5 to 2.0
    s.OnComplete(Note("sequence"));

    RunSeconds(3.0f);
    // Frames of 1/30 s: an event at t happens in the first frame that reaches t.
    EXPECT_EQ(events, (std::vector<std::string>{"start@1", "b@6", "c@12", "a@15", "at 1 s@30", "after the interval@45",
                                                 "d@60", "sequence@60"}));
    // Exact on purpose: each of the four tweens must land on 1 itself, not just near it.
    EXPECT_EQ(a + b + c + d, 4.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, AStepTakesItsStartValueWhenTheTimelineReachesIt) {
    // The hotspot reveal's shape: in over 0.3 s, held 2 s, out over 0.3 s.
    float alpha = 0.0f;
    Sequence s = Tweens::NewSequence();
    // Both fades read alpha through their getter. Join on a still empty sequence starts at 0 s,
    // and with no SetEase both follow the default curve.
    s.Join(Tweens::To([&] { return alpha; }, [&](float v) { alpha = v; }, 1.0f, 0.3f))
        .AppendInterval(2.0f)
        .Append(Tweens::To([&] { return alpha; }, [&](float v) { alpha = v; }, 0.0f, 0.3f));
    RunSeconds(1.0f);
    EXPECT_EQ(alpha, 1.0f);
    RunSeconds(1.4f);  // 0.1 s into the fade-out, which starts from 1
    // A third of the fade has passed, and OutQuad gives 1 - (2/3)^2 = 5/9 there, so alpha is about
    // 0.444. Had the step read its start when it was built, it would fade from 0 to 0.
    EXPECT_NEAR(alpha, 1.0f - Engine::EaseValue(Engine::kDefaultEase, 1.0f / 3.0f), 1e-4);
    RunSeconds(0.2f);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_FALSE(s.IsActive()) << "2.6 s in all";
}

TEST_F(TweenSequenceTest, KilledWhereItStandsNothingMoreHappensAndCompletedEverythingLeftHappensInOrder) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "completing" : "where it stands");
        events.clear();
        float a = 0.0f, b = 0.0f;
        Mark();
        Sequence s = Tweens::NewSequence();
        s.Append(Linear(a, 1.0f, 0.5f).OnComplete(Note("a")))
            .AppendCallback(Note("between"))
            .Append(Linear(b, 1.0f, 0.5f).OnComplete(Note("b")));
        s.OnComplete(Note("sequence"));
        // Six frames are 0.2 s, so a is still under way and b has not begun when the kill comes.
        Step(6);
        const float aAt = a;

        s.Kill(complete);
        RunSeconds(1.5f);
        if (complete) {
            // Completing runs all that is left inside the Kill call, before another frame passes,
            // so each entry carries frame 6.
            EXPECT_EQ(events, (std::vector<std::string>{"a@6", "between@6", "b@6", "sequence@6"}));
            EXPECT_EQ(a, 1.0f);
            EXPECT_EQ(b, 1.0f);
        } else {
            EXPECT_TRUE(events.empty());
            EXPECT_EQ(a, aAt);
            EXPECT_EQ(b, 0.0f);
        }
    }
}

TEST_F(TweenSequenceTest, AnEndlessPulseRepeatsItsStepsAndItsCallbacksEachLoop) {
    GameObject* circle = GameObject::Create("Circle1");
    int halfway = 0;
    Sequence pulse = Tweens::NewSequence();
    pulse.Append(Tweens::Scale(circle, 1.2f, 0.3f))
        .Append(Tweens::Scale(circle, 1.0f, 0.3f))
        .InsertCallback(0.3f, [&] { ++halfway; })
        .SetLoops(-1);
    auto scale = [&] { return circle->transform().localScale.x; };
    // One loop is 0.6 s and the callback sits at its middle, so the calls fall at 0.3 s, 0.9 s and
    // so on.
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(scale(), 1.2f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(scale(), 1.2f);
    EXPECT_EQ(halfway, 2);
    // This ends at 6.3 s, halfway through the eleventh loop, which makes 11 calls.
    RunSeconds(5.4f);  // nine more loops
    EXPECT_EQ(halfway, 11);
    EXPECT_TRUE(pulse.IsPlaying());
    EXPECT_FALSE(world().HasWorkDueWithin(3.0)) << "an endless tween keeps nobody waiting";
    // An endless sequence does not end by itself, and its callback holds a reference to halfway,
    // so it is killed before the test returns.
    pulse.Kill();
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenSequenceTest, AYoyoSequencePlaysItsStepsBackWithoutTheirCallbacks) {
    float x = 0.0f;
    int calls = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(x, 1.0f, 0.5f)).Append(Linear(x, 3.0f, 0.5f)).InsertCallback(0.75f, [&] { ++calls; });
    s.SetLoops(2, Engine::LoopType::Yoyo);
    // The pass back has run 0.2 s from the end at 1 s, so the timeline stands at 0.8 s. The second
    // step is then 0.3 / 0.5 = 0.6 done: 1 + 2 * 0.6 = 2.2.
    RunSeconds(1.2f);  // the pass back at 0.8 s: 0.3 s into the second step
    EXPECT_NEAR(x, 2.2f, 1e-4);
    RunSeconds(0.6f);  // at 0.2 s: the first step's value, not the second's start
    EXPECT_NEAR(x, 0.4f, 1e-4);
    RunSeconds(0.2f);
    EXPECT_EQ(x, 0.0f);
    // The way forward passed 0.75 s and made the one call; the way back passed it again without a
    // second.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, AStepWhoseTargetIsDestroyedStopsAndTheRestGoesOn) {
    SpriteRenderer* item = Sprite("Item");
    SpriteRenderer* name = Sprite("Name");
    bool itemDone = false, nameDone = false, sequenceDone = false;
    Sequence toast = Tweens::NewSequence();
    toast.Append(Tweens::FadeSprite(item, 0.0f, 0.5f).OnComplete([&] { itemDone = true; }))
        .Join(Tweens::FadeSprite(name, 0.0f, 0.5f).OnComplete([&] { nameDone = true; }))
        .OnComplete([&] { sequenceDone = true; });
    // Both fades are 0.1 s in, so the target goes away under a step that is running.
    Step(3);
    Engine::Destroy(item->gameObject());
    RunSeconds(1.0f);
    EXPECT_FALSE(itemDone);
    EXPECT_TRUE(nameDone);
    EXPECT_TRUE(sequenceDone);
    EXPECT_EQ(name->materialColor.a, 0.0f);
}

TEST_F(TweenSequenceTest, ACallbackThatKillsItsOwnSequenceEndsItThere) {
    float x = 0.0f;
    Sequence s = Tweens::NewSequence();
    Mark();
    // All three callbacks stand at 0 s and fall due in the same frame. "second" stays out of the
    // log only if the kill takes effect at once, in the middle of that frame.
    s.AppendCallback(Note("first"))
        .AppendCallback([s]() mutable { s.Kill(); })  // the handle in its own step: released when it ends
        .AppendCallback(Note("second"))
        .Append(Linear(x, 1.0f, 0.5f).OnComplete(Note("x")));
    s.OnComplete(Note("sequence"));
    RunSeconds(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"first@1"}));
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, StepsThatCannotBeTakenAreRefusedWithAnError) {
    float started = 0.0f, nested = 0.0f;
    Tween running = Linear(started, 1.0f, 1.0f);
    Step();
    // Made after the Step, so it has not started; it is refused below because it already belongs
    // to the other sequence.
    Tween inOther = Linear(nested, 1.0f, 1.0f);
    Sequence other = Tweens::NewSequence();
    other.Append(inOther);
    Sequence s = Tweens::NewSequence();
    // Three refusals in one chain: a started tween, a step of another sequence, and the sequence
    // itself. Append can still be chained after a refusal.
    s.Append(running).Append(inOther).Append(s);
    Sequence ended = Tweens::NewSequence();
    ended.Kill();
    ended.AppendCallback([] {});

    EXPECT_TRUE(Contains(ErrorText(), "has started"));
    EXPECT_TRUE(Contains(ErrorText(), "cannot be added to another"));
    EXPECT_TRUE(Contains(ErrorText(), "step of itself"));
    EXPECT_TRUE(Contains(ErrorText(), "has ended"));
    RunSeconds(1.0f);
    EXPECT_EQ(started, 1.0f) << "the refused tween runs on by itself";
    EXPECT_EQ(nested, 1.0f) << "and the other sequence still plays its step";
}

}  // namespace
