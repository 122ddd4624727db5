/*
 * Collects callbacks under a mutex from any thread and runs them from a frame system that the
 * constructor registers with the World.
 */
#include "Engine/Services/MainThreadDispatcher.h"

#include <exception>
#include <string>

#include "Engine/Debug.h"
#include "Engine/World.h"

namespace Engine {

MainThreadDispatcher::MainThreadDispatcher(World& world) : world_(world), mainThread_(std::this_thread::get_id()) {
    // Queued callbacks hold the terminal back until they have run.
    systemId_ = world_.AddFrameSystem(World::Phase::Services, [this] { Drain(); }, [this](double) { return Pending() > 0; });
}

// The frame system's lambdas hold `this`, so they must go with it.
MainThreadDispatcher::~MainThreadDispatcher() { world_.RemoveFrameSystem(systemId_); }

void MainThreadDispatcher::Post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(work));
}

void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taking the whole queue lets the callbacks run unlocked: one that calls Post would
        // otherwise lock mutex_ twice, and would grow the vector being walked.
        batch.swap(queue_);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("platform service callback failed: ") + e.what());
        } catch (...) {
            Debug::LogError("platform service callback failed");
        }
    }
}

size_t MainThreadDispatcher::Pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

}  // namespace Engine
