/*
 * Checks when routines and delayed calls run, and that they end with the behaviour that owns them.
 * A probe offers operations that are called by name and routines that wait, nest or throw, and it
 * records the frame in which things happen. Tests start work on a probe, step a known number of
 * frames, then compare the records with frame numbers worked out by hand. Several routines write
 * through pointers to locals of the test, so what they did can be checked after the probe is gone.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/EngineLog.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "WorldFixture.h"

namespace {

using Engine::GameObject;
using Engine::RoutineHandle;
using EngineTest::Contains;

// Tags an event with the current frame, for example "inner:end@8", so one comparison covers both
// order and timing.
std::string At(const std::string& what) { return what + "@" + std::to_string(Engine::Time::frameCount()); }

class SchedProbe : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t) {
        // Invoke finds operations by the names given here. TakesNumber is registered although it
        // needs an argument, so that a test can show it being refused.
        t.Operation("Tick", &SchedProbe::Tick);
        t.Operation("Tock", &SchedProbe::Tock);
        t.Operation("TakesNumber", &SchedProbe::TakesNumber);
        t.Operation("CancelTock", &SchedProbe::CancelTock);
    }

    // Holds the frame number of each Tick. Routines also push -1 or -2 here, purely to touch the
    // probe's memory after a wait.
    std::vector<int64_t> ticks;
    std::vector<int64_t> tocks;
    int* tickCounter = nullptr;  // outlives the probe, for checks after it is gone

    void Tick() {
        ticks.push_back(Engine::Time::frameCount());
        if (tickCounter) ++*tickCounter;
    }
    void Tock() { tocks.push_back(Engine::Time::frameCount()); }
    void TakesNumber(int) {}
    void CancelTock() { CancelInvoke("Tock"); }

    // Touches the probe after the wait, so a resume after its destruction shows under ASan.
    Engine::Routine WaitThenSet(float seconds, bool* flag) {
        co_await Engine::WaitForSeconds(seconds);
        ticks.push_back(-1);
        *flag = true;
    }
    // Counts first and waits afterwards, so the count is 1 as soon as the routine starts and grows
    // by one per frame. It never ends by itself and has to be stopped.
    Engine::Routine CountFrames(int* count) {
        for (;;) {
            ++*count;
            co_await Engine::NextFrame();
        }
    }
    // Awaits two routines in turn: Middle, which waits inside a further routine, and Instant,
    // which does not wait at all. The log and the flag belong to the test and must outlive the
    // routine.
    Engine::Routine Outer(std::vector<std::string>* log, bool* finished) {
        log->push_back(At("outer:begin"));
        co_await Middle(log);
        log->push_back(At("outer:after-middle"));
        co_await Instant(log);
        log->push_back(At("outer:end"));
        ticks.push_back(-2);
        *finished = true;
    }
    Engine::Routine Middle(std::vector<std::string>* log) {
        log->push_back(At("middle:begin"));
        co_await Inner(log);
        log->push_back(At("middle:end"));
    }
    Engine::Routine Inner(std::vector<std::string>* log) {
        log->push_back(At("inner:begin"));
        co_await Engine::WaitForSeconds(0.25f);
        log->push_back(At("inner:end"));
    }
    Engine::Routine Instant(std::vector<std::string>* log) {
        log->push_back(At("instant"));
        // Without a co_return or co_await in its body this would not be a coroutine.
        co_return;
    }
    // With 0 seconds it throws during the call that starts it, otherwise from a later frame. These
    // are two different places where the exception must be caught. The message is taken by value,
    // so it lasts through the wait.
    Engine::Routine Throwing(float seconds, std::string message) {
        if (seconds > 0.0f) co_await Engine::WaitForSeconds(seconds);
        throw std::runtime_error(message);
    }
    Engine::Routine AwaitsThrowing(float seconds, bool* after) {
        co_await Throwing(seconds, "inner kaboom");
        *after = true;
    }
};
ENGINE_REGISTER_COMPONENT(SchedProbe);

class SchedulerTest : public EngineTest::WorldFixture {
protected:
    SchedProbe* MakeProbe(const std::string& name = "Clock", GameObject* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<SchedProbe>();
    }
};

TEST_F(SchedulerTest, RoutineWaitingForSecondsNeverResumesOnceItsOwnerIsDestroyed) {
    struct Case {
        const char* how;
        std::function<void(SchedProbe&)> destroy;
    };
    // Three ways for an owner to go: with its object, with an ancestor of that object, or as a
    // component whose object stays.
    const Case cases[] = {
        {"its object", [](SchedProbe& p) { Engine::Destroy(p.gameObject()); }},
        {"its object's parent", [](SchedProbe& p) { Engine::Destroy(p.gameObject()->parent()); }},
        {"the behaviour alone", [](SchedProbe& p) { Engine::Destroy(&p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Held by Ref because the second case destroys it; the check at the end of the loop then
        // finds it empty.
        Engine::Ref<GameObject> parent = GameObject::Create("Parent");
        SchedProbe* probe = MakeProbe("Clock", parent.Get());
        bool resumed = false;
        RoutineHandle handle = probe->StartRoutine(probe->WaitThenSet(0.5f, &resumed));
        EXPECT_TRUE(handle.IsRunning());

        // Six frames are 0.2 s, so the wait of 0.5 s is still pending when its owner goes.
        Step(6);
        c.destroy(*probe);
        // Destruction takes effect during a frame, so the handle is checked only after this step.
        Step();
        EXPECT_FALSE(handle.IsRunning());
        // Runs far past the moment the wait would have ended, to give a forgotten routine the
        // chance to resume.
        RunSeconds(2.0f);
        EXPECT_FALSE(resumed);
        EXPECT_EQ(world().scheduler().RunningRoutines(), 0u);
        if (parent) Engine::Destroy(parent.Get());
        Step();
    }
}

TEST_F(SchedulerTest, InvokeAndInvokeRepeatingRunAtTheFramesTheyFallDue) {
    SchedProbe* probe = MakeProbe();
    // At 1/30 s a frame: 0.25 s falls in frame 8, then every 0.5 s in frames 23, 38, 53.
    probe->Invoke("Tick", 0.25f);
    // A call runs in the first frame at or after its due time: 0.25 s is 7.5 frames, so frame 8;
    // 0.75 s is 22.5, so frame 23; 1.25 s is 37.5, so frame 38.
    probe->InvokeRepeating("Tock", 0.25f, 0.5f);
    EXPECT_TRUE(probe->IsInvoking());
    EXPECT_TRUE(probe->IsInvoking("Tick"));
    EXPECT_FALSE(probe->IsInvoking("TakesNumber"));

    Step(7);
    EXPECT_TRUE(probe->ticks.empty());
    Step();
    EXPECT_EQ(probe->ticks, (std::vector<int64_t>{8}));
    EXPECT_FALSE(probe->IsInvoking("Tick")) << "a one-shot call is over once it ran";
    EXPECT_TRUE(probe->IsInvoking("Tock"));

    // Ends at frame 60, which is 2 s. The fifth Tock is due at 2.25 s and so stays out of the
    // list.
    Step(60 - 8);
    EXPECT_EQ(probe->ticks, (std::vector<int64_t>{8}));
    EXPECT_EQ(probe->tocks, (std::vector<int64_t>{8, 23, 38, 53}));
}

TEST_F(SchedulerTest, CancelInvokeByNameAndAll) {
    SchedProbe* probe = MakeProbe();
    probe->InvokeRepeating("Tick", 0.1f, 0.1f);
    probe->InvokeRepeating("Tock", 0.1f, 0.1f);
    probe->Invoke("Tick", 0.5f);

    probe->CancelInvoke("Tick");  // every pending Tick, repeating or not
    EXPECT_FALSE(probe->IsInvoking("Tick"));
    EXPECT_TRUE(probe->IsInvoking("Tock"));
    RunSeconds(1.0f);
    EXPECT_TRUE(probe->ticks.empty());
    // Ten calls fit in one second, but the tenth falls right on its end, where rounding may push
    // it out, so nine are enough.
    EXPECT_GE(probe->tocks.size(), 9u);

    probe->CancelInvoke();
    EXPECT_FALSE(probe->IsInvoking());
    const size_t tocks = probe->tocks.size();
    RunSeconds(1.0f);
    EXPECT_EQ(probe->tocks.size(), tocks);

    // A cancel made by a call that falls due in the same frame still holds.
    probe->Invoke("CancelTock", 0.25f);
    // Due at the same time as CancelTock but requested after it. CancelTock runs first and must
    // still prevent this call, although it is already due.
    probe->Invoke("Tock", 0.25f);
    RunSeconds(0.5f);
    EXPECT_EQ(probe->tocks.size(), tocks);
    EXPECT_FALSE(probe->IsInvoking());
}

TEST_F(SchedulerTest, DelayedCallsDieWithTheirOwner) {
    SchedProbe* probe = MakeProbe();
    int ticks = 0;
    probe->tickCounter = &ticks;
    probe->InvokeRepeating("Tick", 0.1f, 0.1f);
    // Due long after the probe is destroyed, so one call of each kind, repeating and single, is
    // pending at that moment.
    probe->Invoke("Tock", 5.0f);
    RunSeconds(0.5f);
    EXPECT_GT(ticks, 0);

    Engine::Destroy(probe->gameObject());
    Step();
    // Read after the step, so a Tick that still ran in the frame of the destruction is not held
    // against the test.
    const int atDestroy = ticks;
    RunSeconds(6.0f);
    EXPECT_EQ(ticks, atDestroy);
    // An infinite due time stands for an empty queue, which shows that the calls were removed and
    // not just skipped.
    EXPECT_TRUE(std::isinf(world().scheduler().NextDueGameTime())) << "nothing is left waiting";
}

TEST_F(SchedulerTest, InvokeOfAnOperationThatCannotBeCalledByNameLogsAndDoesNothing) {
    struct Case {
        const char* name;
        std::function<void(SchedProbe&)> call;
        const char* named;
    };
    // Each call must be refused at once with a single error that names the operation. A repeat
    // rate of zero belongs here too, although Tick itself is a valid operation.
    const Case cases[] = {
        {"unknown operation", [](SchedProbe& p) { p.Invoke("Explode", 0.1f); }, "Explode"},
        {"operation taking an argument", [](SchedProbe& p) { p.Invoke("TakesNumber", 0.1f); }, "TakesNumber"},
        {"unknown repeating", [](SchedProbe& p) { p.InvokeRepeating("Explode", 0.1f, 0.1f); }, "Explode"},
        {"repeat rate of zero", [](SchedProbe& p) { p.InvokeRepeating("Tick", 0.1f, 0.0f); }, "Tick"},
    };
    SchedProbe* probe = MakeProbe();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int errorsBefore = world().log().errorCount();
        const size_t loggedBefore = logged().size();
        c.call(*probe);
        EXPECT_EQ(world().log().errorCount(), errorsBefore + 1);
        // Makes sure that the last log line is a new one, so the check of its text below does not
        // look at an older message.
        ASSERT_GT(logged().size(), loggedBefore);
        EXPECT_TRUE(Contains(logged().back().text, c.named));
        EXPECT_FALSE(probe->IsInvoking());
        // Longer than the 0.1 s asked for, so a call that was queued in spite of the error would
        // have run by now.
        RunSeconds(0.5f);
        EXPECT_TRUE(probe->ticks.empty());
    }
}

TEST_F(SchedulerTest, DeactivatingTheObjectStopsItsRoutinesForGood) {
    SchedProbe* probe = MakeProbe();
    int frames = 0;
    RoutineHandle handle = probe->StartRoutine(probe->CountFrames(&frames));
    EXPECT_EQ(frames, 1) << "a routine runs up to its first wait when started";
    Step(3);
    // One count from the start plus one for each of the three frames.
    EXPECT_EQ(frames, 4);

    probe->gameObject()->SetActive(false);
    // No frame is stepped before this check: deactivation stops the routine immediately, unlike
    // Destroy.
    EXPECT_FALSE(handle.IsRunning());
    Step(3);
    probe->gameObject()->SetActive(true);
    Step(3);
    EXPECT_EQ(frames, 4) << "reactivation does not bring a stopped routine back";

    probe->gameObject()->SetActive(false);
    const int errorsBefore = world().log().errorCount();
    int never = 0;
    // Calling CountFrames only creates the routine; its body first runs when it is started. As the
    // start is refused, the counter stays at 0.
    RoutineHandle refused = probe->StartRoutine(probe->CountFrames(&never));
    EXPECT_FALSE(refused.IsRunning());
    EXPECT_EQ(never, 0);
    EXPECT_EQ(world().log().errorCount(), errorsBefore + 1) << "starting on an inactive object is an error";
}

TEST_F(SchedulerTest, AwaitedRoutineResumesItsCallerInTheFrameItEnds) {
    SchedProbe* probe = MakeProbe();
    std::vector<std::string> log;
    bool finished = false;
    RoutineHandle handle = probe->StartRoutine(probe->Outer(&log, &finished));
    // StartRoutine runs through both nested calls up to the innermost wait before it returns, so
    // three entries exist in frame 0.
    EXPECT_EQ(log, (std::vector<std::string>{"outer:begin@0", "middle:begin@0", "inner:begin@0"}));
    EXPECT_TRUE(handle.IsRunning());

    Step(7);
    EXPECT_EQ(log.size(), 3u);
    Step();  // the inner wait of 0.25 s ends in frame 8; both callers go on at once
    // Five entries share frame 8: neither returning to a caller nor awaiting a routine that does
    // not wait costs a frame.
    EXPECT_EQ(log, (std::vector<std::string>{"outer:begin@0", "middle:begin@0", "inner:begin@0", "inner:end@8",
                                             "middle:end@8", "outer:after-middle@8", "instant@8", "outer:end@8"}));
    EXPECT_TRUE(finished);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SchedulerTest, StoppingOrDestroyingTheCallerEndsTheAwaitedRoutineToo) {
    struct Case {
        const char* how;
        std::function<void(SchedProbe&, const RoutineHandle&)> end;
    };
    const Case cases[] = {
        {"StopRoutine", [](SchedProbe& p, const RoutineHandle& h) { p.StopRoutine(h); }},
        {"StopAllRoutines", [](SchedProbe& p, const RoutineHandle&) { p.StopAllRoutines(); }},
        {"Destroy", [](SchedProbe& p, const RoutineHandle&) { Engine::Destroy(p.gameObject()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        SchedProbe* probe = MakeProbe();
        std::vector<std::string> log;
        bool finished = false;
        RoutineHandle handle = probe->StartRoutine(probe->Outer(&log, &finished));
        // Frame 3 lies well before the inner wait ends in frame 8, so the whole chain is suspended
        // when it is cut off.
        Step(3);
        c.end(*probe, handle);
        Step();
        EXPECT_FALSE(handle.IsRunning());
        // Thirty more frames pass frame 8, when Inner would have logged its end.
        RunSeconds(1.0f);
        EXPECT_EQ(log.size(), 3u) << "nothing past the inner wait runs";
        EXPECT_FALSE(finished);
        // Counts every routine in the World, so an awaited routine left behind without its caller
        // would show here.
        EXPECT_EQ(world().scheduler().RunningRoutines(), 0u);
        // After the Destroy case the probe pointer no longer refers to a live object, so it must
        // not be used again.
        if (std::string(c.how) != "Destroy") Engine::Destroy(probe->gameObject());
        Step();
    }
}

TEST_F(SchedulerTest, ExceptionInARoutineIsLoggedAndNotPropagated) {
    SchedProbe* probe = MakeProbe();
    int frames = 0;
    // A bystander on the same probe; its count at the end shows whether a failing routine disturbs
    // the others.
    probe->StartRoutine(probe->CountFrames(&frames));

    RoutineHandle now;
    // There is no wait before the throw, so the exception arises inside StartRoutine itself. It
    // must come back as a handle that is not running.
    EXPECT_NO_THROW(now = probe->StartRoutine(probe->Throwing(0.0f, "kaboom at once")));
    EXPECT_FALSE(now.IsRunning());
    EXPECT_EQ(world().log().errorCount(), 1);
    EXPECT_TRUE(Contains(ErrorText(), "kaboom at once"));

    RoutineHandle later = probe->StartRoutine(probe->Throwing(0.2f, "kaboom later"));
    // Here the exception arises in the middle of a frame, after six of the fifteen frames run
    // here, and the remaining ones must still go on.
    EXPECT_NO_THROW(RunSeconds(0.5f));
    EXPECT_FALSE(later.IsRunning());
    EXPECT_EQ(world().log().errorCount(), 2);
    EXPECT_TRUE(Contains(ErrorText(), "kaboom later"));
    EXPECT_EQ(frames, 1 + 15) << "the owner's other routines go on";
}

TEST_F(SchedulerTest, ExceptionInAnAwaitedRoutineEndsItsCallerToo) {
    // Covers a failure before the awaited routine has ever been suspended and one after it was
    // resumed by the scheduler.
    for (float seconds : {0.0f, 0.2f}) {
        SCOPED_TRACE(seconds);
        SchedProbe* probe = MakeProbe();
        bool after = false;
        RoutineHandle handle = probe->StartRoutine(probe->AwaitsThrowing(seconds, &after));
        RunSeconds(0.5f);
        EXPECT_FALSE(after) << "the caller does not go on past a failed step";
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_TRUE(Contains(ErrorText(), "inner kaboom"));
        EXPECT_EQ(world().scheduler().RunningRoutines(), 0u);
        Engine::Destroy(probe->gameObject());
        Step();
    }
}

}  // namespace
