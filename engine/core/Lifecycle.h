#pragma once
// The runtime's bookkeeping of component lifecycles: creation and activation of trees, enable
// and disable, pending starts, the per-step dispatch lists, and deferred destruction.
// Also the one door through which other engine modules (physics, rendering) deliver the
// component callbacks they detect.

#include <functional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DispatchList.h"

namespace ak {

class GameObject;
class ObjectRegistry;
class RoutineScheduler;
class DelayedCalls;

class Lifecycle {
public:
    Lifecycle(ObjectRegistry& registry, RoutineScheduler& routines, DelayedCalls& delayed)
        : registry_(registry), routines_(routines), delayed_(delayed) {}

    // A component was just attached to its object.
    void ComponentAdded(Component& c);
    // The object became active in the hierarchy: create what was never created, then enable,
    // in hierarchy order.
    void ActivateTree(GameObject& root);
    // The same for several trees at once: every component of all of them is created first.
    void ActivateTrees(std::span<GameObject* const> roots);
    // The object stopped being active in the hierarchy: disable in hierarchy order.
    void DeactivateTree(GameObject& root);
    // The object's active-in-hierarchy state flipped (own flag or a change of parent).
    void ActiveChanged(GameObject& object, bool active);
    void SetEnabled(Component& c, bool enabled);

    // Construction scopes nest; objects created inside one are activated, as trees, when the
    // outermost scope closes.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();
    bool Constructing() const { return constructionDepth_ > 0; }
    void ObjectCreated(GameObject& object);

    void FlushStarts();
    void RunFixedUpdate() { Run(Component::HookFixed); }
    void RunUpdate() { Run(Component::HookUpdate); }
    void RunLateUpdate() { Run(Component::HookLate); }

    void QueueDestroy(Object& object);
    // Runs until no destruction is pending (OnDestroy may destroy more).
    void ProcessDestroyQueue();
    bool HasPendingDestroy() const { return !destroyQueue_.empty(); }

    // Callback delivery for other modules. Components that are not live receive nothing.
    static void SendTriggerEnter(Component& c, Collider& other);
    static void SendTriggerExit(Component& c, Collider& other);
    static void SendCollisionEnter(Component& c, const Collision& collision);
    static void SendBecameVisible(Component& c);
    static void SendBecameInvisible(Component& c);
    static void SendApplicationFocus(Component& c, bool focus);
    static void SendApplicationQuit(Component& c);

    // Told of every component that is going away, after its OnDestroy, so that other modules
    // (physics, rendering) can drop what they hold of it.
    std::vector<std::function<void(Component&)>> onComponentDestroyed;

private:
    void Create(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void Run(Component::Hook hook);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& c);
    void Forget(Component& c);
    static void CollectComponents(GameObject& root, bool activeOnly, std::vector<Component*>& out);

    ObjectRegistry& registry_;
    RoutineScheduler& routines_;
    DelayedCalls& delayed_;
    DispatchList lists_[Component::HookCount];
    std::vector<Component*> pendingStart_;
    std::vector<Object*> destroyQueue_;
    std::vector<GameObject*> constructed_;
    std::vector<Component*> treeStack_;  // components of the trees being (de)activated
    int constructionDepth_ = 0;
};

}  // namespace ak
