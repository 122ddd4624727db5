#pragma once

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

protected:
    friend class World;
    void MarkDead() { life_->alive = false; }

    bool destroyRequested_ = false;

private:
    std::shared_ptr<LifeToken> life_;
};

// Asks for an object's destruction at the end of this frame, or after a delay of game time.
void Destroy(Object* object, float delaySeconds = 0.0f);

}  // namespace Engine
