/*
 * Steps a World in frames of 1/30 s and checks what the time scale does to its clocks: waits in
 * game time, delayed Invokes and fixed steps follow the scaled clock, while realtime waits run
 * past it. A TimeProbe component records what reaches it, and the tests read its counters after
 * stepping. The scale is shared static state, so the test that loops over scales sets it back to 1
 * before the next case.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Routine.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "WorldFixture.h"

namespace {

using Engine::GameObject;
using Engine::Time;

class TimeProbe : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t) { t.Operation("Ring", &TimeProbe::Ring); }

    int rings = 0;
    // Grows in step with fixedDeltas, one entry per fixed step, so a frame with two steps appears
    // here twice.
    std::vector<int64_t> fixedFrames;  // the frame of each fixed step
    std::vector<float> fixedDeltas;

    void Ring() { ++rings; }
    void FixedUpdate() override {
        fixedFrames.push_back(Time::frameCount());
        fixedDeltas.push_back(Time::deltaTime());
    }
    // The flag is written through the pointer after the wait, so the pointee must outlive the
    // routine.
    Engine::Routine WaitGame(float seconds, bool* done) {
        co_await Engine::WaitForSeconds(seconds);
        *done = true;
    }
    Engine::Routine WaitReal(float seconds, bool* done) {
        co_await Engine::WaitForSecondsRealtime(seconds);
        *done = true;
    }
};
ENGINE_REGISTER_COMPONENT(TimeProbe);

class TimeScaleTest : public EngineTest::WorldFixture {
protected:
    TimeProbe* MakeProbe() { return GameObject::Create("Clock")->AddComponent<TimeProbe>(); }
};

TEST_F(TimeScaleTest, ScaleZeroFreezesGameTimeWaitsAndInvokesButNotRealtimeWaits) {
    TimeProbe* probe = MakeProbe();
    bool gameDone = false;
    bool realDone = false;
    probe->StartRoutine(probe->WaitGame(0.5f, &gameDone));
    probe->StartRoutine(probe->WaitReal(0.5f, &realDone));
    probe->Invoke("Ring", 0.5f);

    Step(6);  // 0.2 s at scale 1
    Time::SetTimeScale(0.0f);
    const float frozenAt = Time::time();
    // Six frames before the freeze and eight after make 14, one short of the 15 that 0.5 s takes.
    // The next check comes at 16, so rounding on the exact frame cannot decide the result.
    Step(8);  // 0.47 s of real time in all
    EXPECT_FALSE(realDone);
    Step(2);  // 0.53 s
    EXPECT_TRUE(realDone) << "real time runs on at scale 0";

    RunSeconds(3.0f);
    EXPECT_FALSE(gameDone);
    EXPECT_EQ(probe->rings, 0);
    EXPECT_FLOAT_EQ(Time::time(), frozenAt);

    // Game time resumes where it stopped: 0.3 s remain of both waits.
    Time::SetTimeScale(1.0f);
    // The frozen frames added nothing, so this is again frame 14 of the game clock: 6 before the
    // freeze and 8 now.
    Step(8);  // 0.47 s of game time
    EXPECT_FALSE(gameDone);
    EXPECT_EQ(probe->rings, 0);
    Step(2);  // 0.53 s
    EXPECT_TRUE(gameDone);
    EXPECT_EQ(probe->rings, 1);
}

TEST_F(TimeScaleTest, FixedUpdateRunsEveryFiftiethOfASecondOfGameTime) {
    struct Case {
        float scale;
        int frames;
        int expectedSteps;  // game seconds / 0.02
        int minPerFrame;
        int maxPerFrame;
    };
    // Steps per frame are the scaled frame length over 0.02 s. At scale 2 that is 0.0667 / 0.02 =
    // 3.33, so three or four; at 0.5 it is 0.0167 / 0.02 = 0.83, so none or one.
    const Case cases[] = {
        {1.0f, 60, 100, 1, 2},  // 1/30 s frames: one or two steps each, 5/3 on average
        {0.5f, 60, 50, 0, 1},
        {2.0f, 30, 100, 3, 4},
        {0.0f, 60, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.scale);
        TimeProbe* probe = MakeProbe();
        Step();  // started; its first fixed steps are not counted
        Time::SetTimeScale(c.scale);
        probe->fixedFrames.clear();
        probe->fixedDeltas.clear();
        const int64_t first = Time::frameCount() + 1;

        Step(c.frames);

        // One step of slack, because the part of a step left over from the frame before can move a
        // step into or out of the counted span.
        EXPECT_NEAR(static_cast<int>(probe->fixedFrames.size()), c.expectedSteps, 1);
        std::map<int64_t, int> perFrame;
        for (int64_t f : probe->fixedFrames) ++perFrame[f];
        // Walks the frames and not the map's keys: a frame without a fixed step has no key, and
        // operator[] gives it the count 0.
        for (int64_t f = first; f < first + c.frames; ++f) {
            EXPECT_GE(perFrame[f], c.minPerFrame) << "frame " << f;
            EXPECT_LE(perFrame[f], c.maxPerFrame) << "frame " << f;
        }
        for (float d : probe->fixedDeltas) EXPECT_FLOAT_EQ(d, 0.02f);

        Time::SetTimeScale(1.0f);
        Engine::Destroy(probe->gameObject());
        Step();
    }
}

}  // namespace
