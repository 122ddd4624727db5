#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Routine.h"

namespace Engine {

class Component;
class World;

// Routines and delayed calls by name, each owned by a component and dying with it.
class Scheduler {
public:
    explicit Scheduler(World& world) : world_(world) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    // Starts `child` as a nested step of the running routine `parent`; false when it finished at once.
    bool StartChild(Routine::Handle parent, Routine::Handle child);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& owner);
    // The owner is going away: its routines' frames are destroyed now.
    void KillOwner(const Component& owner);
    void RunRoutines();
    size_t RunningRoutines() const;

    bool Invoke(Component& owner, const std::string& operation, float delay, float repeat);
    void CancelInvoke(const Component& owner, const std::string& operation);  // "" cancels all of them
    bool IsInvoking(const Component& owner, const std::string& operation) const;
    void RunInvokes();

    // The earliest game time at which a delayed call or timed wait falls due (a large value when none).
    double NextDueGameTime() const;
    double NextDueRealTime() const;

private:
    struct Entry {
        Routine::Handle handle;
        Ref<Component> owner;
        const Component* ownerRaw = nullptr;
        std::shared_ptr<RoutineState> state;
        int64_t suspendFrame = 0;
        bool running = false;
    };
    struct InvokeEntry {
        Ref<Component> owner;
        const Component* ownerRaw = nullptr;
        std::string operation;
        double due = 0.0;
        float repeat = 0.0f;
        uint64_t seq = 0;
        bool cancelled = false;
    };

    Entry* Adopt(Component& owner, Routine::Handle h, std::shared_ptr<RoutineState> parent);
    void Resume(Entry& e);
    bool Ready(const Entry& e) const;
    void StopState(const std::shared_ptr<RoutineState>& s);
    void Collect();
    Entry* FindEntry(const RoutineState* s);

    World& world_;
    std::vector<std::unique_ptr<Entry>> routines_;
    std::vector<InvokeEntry> invokes_;
    uint64_t invokeSeq_ = 0;
    bool running_ = false;
};

}  // namespace Engine
