#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// Shared by an object and every handle to it; cleared when the object is really destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of everything that lives in a scene: game objects and their components.
class Object {
public:
    Object();
    virtual ~Object();
    // A copy (a component cloned with its object) is a new object with a life of its own.
    Object(const Object&);
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& Life() const { return life_; }
    bool IsAlive() const { return life_->alive; }

    // Set once Destroy has been asked for; the object stays usable until the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }

    // How many objects have died in this process so far: a list of handles needs pruning only
    // when the count moved since it was last pruned.
    static uint64_t Deaths() { return deaths_.load(std::memory_order_relaxed); }

protected:
    friend class World;
    void MarkDead() { Die(); }

    bool destroyRequested_ = false;

private:
    void Die() {
        if (!life_->alive) return;
        life_->alive = false;
        deaths_.fetch_add(1, std::memory_order_relaxed);
    }

    static inline std::atomic<uint64_t> deaths_{0};
    std::shared_ptr<LifeToken> life_;
};

// Asks for an object's destruction at the end of this frame, or after a delay of game time.
void Destroy(Object* object, float delaySeconds = 0.0f);

}  // namespace Engine
