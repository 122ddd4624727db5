#pragma once

#include <string>

#include "Engine/Component.h"
#include "Engine/Routine.h"

namespace Engine {

// A component with the engine's lifecycle hooks, delayed calls by name and routines.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Lifecycle. Awake runs once, as soon as the object is active in a scene; Start once before the first Update.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Delayed calls of this behaviour's named operations, on game time.
    void Invoke(const std::string& operation, float delaySeconds);
    void InvokeRepeating(const std::string& operation, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& operation);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& operation) const;

    // Routines owned by this behaviour: they stop when it is destroyed or its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

private:
    friend class World;
    friend class GameObject;
    friend class ObjectFile;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;
};

}  // namespace Engine
