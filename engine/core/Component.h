#pragma once
// Base of every behaviour attached to a scene object.
//
// Lifecycle, as the runtime calls it:
//   OnCreate   once, when the object is first active in the hierarchy. When a tree comes into
//              being (built in a construction scope, loaded, instantiated), every component of
//              the tree has had OnCreate before any has OnEnable.
//   OnEnable   each time the component becomes enabled while its object is active.
//   Start      once, before the first FixedUpdate/Update/LateUpdate, only while enabled.
//   FixedUpdate, Update, LateUpdate: per step, only for types that override them.
//   OnDisable  each time it stops being enabled-and-active (also before destruction).
//   OnDestroy  once, at the end of the frame in which it or its object was destroyed,
//              for components that had OnCreate.
// Delayed calls keep firing while the component is disabled or its object inactive; routines
// stop when the object is deactivated or destroyed, not when the component is disabled.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/OpArg.h"
#include "engine/core/Routine.h"

namespace ak {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy, i.e. OnEnable has run and OnDisable not.
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    T* GetComponent() const;

    // Delayed calls of a named, argument-less operation of this component's type.
    void Invoke(std::string_view operation, float delaySeconds);
    void InvokeRepeating(std::string_view operation, float delaySeconds, float rateSeconds);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    bool IsInvoking(std::string_view operation) const;
    bool IsInvoking() const;

    // Runs the routine at once up to its first wait. Refused (with a log line) while the object
    // is inactive. The handle reads as finished once the routine has ended or been stopped.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics: `other` is the collider that entered or left this object's collider (or one of
    // the colliders of the body this object holds).
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    // A renderer of this object started or stopped being seen by an enabled camera.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    friend class GameObject;
    friend class Runtime;

    enum Hook : std::uint8_t { HookFixed = 0, HookUpdate = 1, HookLate = 2, HookCount = 3 };

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;     // OnEnable ran, OnDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    // Set by the base hook bodies: the type does not override that hook, so it leaves the list.
    std::uint8_t missingHooks_ = 0;
    int dispatchIndex_[HookCount] = {-1, -1, -1};
};

}  // namespace ak
