#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/TypeInfo.h"

namespace Zeph {

// The client library's timers: delays, repeating intervals and keyed single-run timers, each known
// by an id (from 1, shared by all kinds, never reused), plus a main-thread queue of its own. Timers
// count the game's scaled time (none completes while the time scale is 0); the `Realtime` forms
// count the real monotonic clock instead, for the network's own timers (reconnect, deadlines,
// keep-alive), which must run while the game is paused. Main thread only, except `Enqueue`.
class Qline : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    // The shared instance "QlineGlobal" (made on first use, survives scene loads); none once the
    // application is quitting.
    static Qline* Instance();
    // The shared instance when there is one; never makes it (for stops during teardown).
    static Qline* Existing();
    static Qline* Factory(const std::string& name = "Qline");
    static bool applicationIsQuitting();

    // On the shared instance; 0 (nothing armed) without one.
    static int SetTimeOut(std::function<void()> action, float seconds);
    static int SetInterval(std::function<void(int)> action, float seconds);
    static int SetTimeOutOnce(const std::string& key, std::function<void()> action, float seconds);
    static int SetTimeOutOnce(std::function<void()> action, float seconds);
    static int SetTimeOutRealtime(std::function<void()> action, double seconds);
    static int SetIntervalRealtime(std::function<void(int)> action, double seconds);
    static int SetTimeOutOnceRealtime(const std::string& key, std::function<void()> action, double seconds);
    static void SetTimeOutStop(int index);
    static void SetTimeOutStop(const std::string& key);
    static void SetTimeOutStop(const std::vector<std::string>& keys);
    static bool SetTimeOutExists(const std::string& key);
    static void Clear();

    int _SetTimeOut(std::function<void()> action, float seconds);
    int _SetTimeOut(std::function<void()> action, float seconds, int index, bool realtime = false);
    int _SetInterval(std::function<void(int)> action, float seconds);
    int _SetInterval(std::function<void(int)> action, double seconds, int index, bool realtime = false);
    void _SetTimeOutStop(int index);
    void _SetTimeOutStop(const std::string& key);
    bool _SetTimeOutExists(const std::string& key) const;
    int _SetTimeOutOnce(const std::string& key, std::function<void()> action, float seconds);
    void _Clear();
    int NewId() { return ++stoCount_; }

    // Any thread: the action runs on the main thread, one frame after the drain that takes it.
    virtual void Enqueue(std::shared_ptr<Engine::Routine> routine);
    void Enqueue(std::function<void()> action);
    static Engine::Routine ActionWrapper(std::function<void()> a);

    void Update() override;
    void OnDestroy() override { _Clear(); }
    void OnApplicationQuit() override;

    // Whether the id is armed (it stays so after a delay has run, until stopped or cleared).
    bool IsArmed(int index) const { return stoRef_.count(index) > 0; }

private:
    struct Delay {
        std::function<void()> action;
        double due = 0;                               // game time
        std::chrono::steady_clock::time_point dueReal;
        bool realtime = false;
        bool ran = false;
        int64_t armedFrame = 0;
        uint64_t generation = 0;
    };
    void RunDue();
    void DrainQueue();

    std::mutex queueMutex_;
    std::vector<std::function<void()>> executionQueue_;
    std::map<int, Delay> stoRef_;
    int stoCount_ = 0;
    uint64_t generation_ = 0;
    std::map<std::string, int> keySto_;
    bool quitting_ = false;
};

}  // namespace Zeph
