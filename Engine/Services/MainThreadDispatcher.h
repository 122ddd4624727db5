#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class World;

// The platform services' main-thread queue. Any thread posts; the frame runs the queue in its
// Services phase (after routines, tweens, animation and audio, before LateUpdate), in posting order.
// Work posted while the queue runs waits for the next frame, so a chain of callbacks moves one step
// a frame and never runs inside the request that started it.
class MainThreadDispatcher {
public:
    explicit MainThreadDispatcher(World& world);
    ~MainThreadDispatcher();
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    void Post(std::function<void()> work);
    // Runs what was queued before the call; a callback that throws is logged and the rest still run.
    void Drain();
    size_t Pending() const;
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

private:
    World& world_;
    int systemId_ = 0;
    std::thread::id mainThread_;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

// Posts on behalf of one service: what is still queued when the service goes (replaced, or its World
// ends) is dropped instead of reaching a dead object.
class DispatchChannel {
public:
    explicit DispatchChannel(MainThreadDispatcher& dispatcher) : dispatcher_(dispatcher) {}
    DispatchChannel(const DispatchChannel&) = delete;
    DispatchChannel& operator=(const DispatchChannel&) = delete;

    void Post(std::function<void()> work) {
        dispatcher_.Post([alive = std::weak_ptr<bool>(alive_), work = std::move(work)] {
            if (alive.lock()) work();
        });
    }
    MainThreadDispatcher& dispatcher() { return dispatcher_; }

private:
    MainThreadDispatcher& dispatcher_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Engine
