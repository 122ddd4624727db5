/*
 * Exercises the timers of Qline and two callback containers, Invokense and CallbackList. Timers
 * are armed through static calls and run only as the test steps the World, by RunSeconds for game
 * time or by Step in a wall-clock loop for real time. Invokense gathers callbacks under a key
 * until one Pop hands them all the result, while CallbackList keeps its callbacks for repeated
 * calls.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Time.h"
#include "Zeph/CallbackList.h"
#include "Zeph/Invokense.h"
#include "Zeph/Qline.h"
#include "tests/Engine/WorldFixture.h"

namespace {

using Zeph::Qline;

class QlineTest : public EngineTest::WorldFixture {
protected:
    std::vector<std::string> ran_;
};

TEST_F(QlineTest, IdsStartAtOneAreSharedAndNeverReused) {
    const int a = Qline::SetTimeOut([this] { ran_.push_back("a"); }, 0.1f);
    const int b = Qline::SetInterval([this](int id) { ran_.push_back("tick" + std::to_string(id)); }, 0.1f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    // Room for ticks at about 0.1, 0.2 and 0.3 seconds.
    RunSeconds(0.35f);
    // Both timers are first due at 0.1 s, and the one armed first runs first.
    EXPECT_EQ(ran_.front(), "a");
    EXPECT_GE(std::count(ran_.begin(), ran_.end(), "tick2"), 3);  // an interval keeps its id
    Qline::Clear();
    // Clear drops the timers but not the counter, so the next id is 3.
    EXPECT_EQ(Qline::SetTimeOut([] {}, 1), 3);
}

TEST_F(QlineTest, AKeyedTimerRunsOnlyTheLastArmedActionAndStaysKnownAfterItRan) {
    Qline::SetTimeOutOnce("k", [this] { ran_.push_back("first"); }, 0.2f);
    Qline::SetTimeOutOnce("k", [this] { ran_.push_back("second"); }, 0.2f);
    RunSeconds(0.5f);
    EXPECT_EQ(ran_, std::vector<std::string>{"second"});
    // A known key does not mean a pending action: it is remembered until it is stopped.
    EXPECT_TRUE(Qline::SetTimeOutExists("k"));
    Qline::SetTimeOutStop("k");
    EXPECT_FALSE(Qline::SetTimeOutExists("k"));
}

TEST_F(QlineTest, AnIntervalThatStopsItselfEndsAndAFailingTickKeepsItGoing) {
    int ticks = 0;
    Qline::SetInterval([&](int id) {
        // The interval is stopped from within its own tick, and no third tick follows in the rest
        // of the second.
        if (++ticks == 2) Qline::SetTimeOutStop(id);
    }, 0.1f);
    int failing = 0;
    Qline::SetInterval([&](int) {
        ++failing;
        throw std::runtime_error("boom");
    }, 0.1f);
    RunSeconds(1.0f);
    EXPECT_EQ(ticks, 2);
    // About ten ticks fit into the second; asking for five leaves room for uneven frames.
    EXPECT_GE(failing, 5);
}

TEST_F(QlineTest, GameTimersHoldAtTimeScaleZeroAndRealtimeOnesRun) {
    Engine::Time::SetTimeScale(0);
    Qline::SetTimeOut([this] { ran_.push_back("game"); }, 0.05f);
    Qline::SetTimeOutRealtime([this] { ran_.push_back("real"); }, 0.05);
    // Game time stands still, so the loop goes by the wall clock and gives the 0.05 s timers 300
    // ms.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < until) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(ran_, std::vector<std::string>{"real"});
    // The scale is global and would otherwise stay at zero for whatever runs next.
    Engine::Time::SetTimeScale(1);
}

TEST_F(QlineTest, StopsOfUnknownIdsDoNothingAndNothingRunsAfterQuit) {
    Qline::SetTimeOutStop(-1);
    Qline::SetTimeOutStop(999);
    // Creates the instance, so that there is one for the quit to end.
    Qline::Instance();
    Step();
    world().SendApplicationQuit();
    EXPECT_EQ(Qline::Instance(), nullptr);
    // Ids start at 1, so 0 can only mean that no timer was armed.
    EXPECT_EQ(Qline::SetTimeOut([] {}, 0), 0);
}

// Its failures are logged, which needs a World.
class InvokenseTest : public EngineTest::WorldFixture {};

TEST_F(InvokenseTest, CoalescesPushesAndHandsEveryoneTheOneResult) {
    Zeph::Invokense<int> inv;
    std::vector<std::string> got;
    // True tells the caller that it is first for the key and has to start the work; false means it
    // joined work under way.
    EXPECT_TRUE(inv.Push("k", [&](const int& r) { got.push_back("a" + std::to_string(r)); }));
    EXPECT_FALSE(inv.Push("k", [&](const int& r) { got.push_back("b" + std::to_string(r)); }));
    EXPECT_FALSE(inv.Push("k", [&](const int& r) { got.push_back("c" + std::to_string(r)); }));
    inv.Pop("k", 5);
    inv.Pop("none", 1);
    EXPECT_EQ(got, (std::vector<std::string>{"a5", "b5", "c5"}));
    EXPECT_TRUE(inv.Push("k", [](const int&) {}));  // the key is free once handed out
}

TEST_F(InvokenseTest, APushDuringPopStartsNewWorkAndAFailingCallbackStopsNoOther) {
    Zeph::Invokense<int> inv;
    bool restarted = false;
    int others = 0;
    // The key is freed before its callbacks run, so this inner Push is the first of a new round
    // and returns true.
    inv.Push("k", [&](const int&) { restarted = inv.Push("k", [](const int&) {}); });
    inv.Push("k", [&](const int&) { throw std::runtime_error("x"); });
    inv.Push("k", [&](const int&) { ++others; });
    EXPECT_NO_THROW(inv.Pop("k", 1));
    EXPECT_TRUE(restarted);
    EXPECT_EQ(others, 1);
    // The one left is the callback pushed during Pop.
    EXPECT_EQ(inv.Clear(), 1);
    Zeph::Invokense<> plain;
    int n = 0;
    plain.Push("a", [&] { ++n; });
    plain.Push("a", [&] { ++n; });
    plain.Pop("a");
    EXPECT_EQ(n, 2);
}

TEST(CallbackList, KeepsEveryAddedCallbackUntilCleared) {
    Zeph::CallbackList list;
    int n = 0;
    list.Add([&] { ++n; }).Add([&] { n += 10; });
    list.Invoke().Invoke();
    // Two rounds of 1 + 10.
    EXPECT_EQ(n, 22);
    EXPECT_EQ(list.Clear().Invoke().size(), 0u);
}

}  // namespace
