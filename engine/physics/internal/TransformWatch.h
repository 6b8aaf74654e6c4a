#pragma once
// The world's listener on one Transform that colliders, a body or wheels of the world sit on: a
// change queues it, and the next sync (a step or a query) carries in only the queued objects.

#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/TransformListener.h"

namespace ak {

class PhysicsWorld;
struct BodyState;
struct ColliderState;
struct WheelState;

// An emptied watch is kept for the next Transform (its lists keep their room), so colliders that
// are enabled and disabled all the time cost no allocation.
struct TransformWatch final : TransformListener {
    explicit TransformWatch(PhysicsWorld& world) : world(world) {}
    ~TransformWatch() { Unbind(); }
    TransformWatch(const TransformWatch&) = delete;
    TransformWatch& operator=(const TransformWatch&) = delete;

    void Bind(Transform& t) {
        transform = &t;
        t.SetListener(this);
    }
    void Unbind() {
        if (transform) transform->SetListener(nullptr);
        transform = nullptr;
        queued = false;
        reparented = false;
    }

    // Queues it in the world (PhysicsWorld.cpp).
    void TransformChanged(Transform&, TransformChange change) override;
    bool Empty() const { return colliders.empty() && wheels.empty() && !body; }

    PhysicsWorld& world;
    Transform* transform = nullptr;
    std::vector<ColliderState*> colliders;
    std::vector<WheelState*> wheels;
    BodyState* body = nullptr;
    bool queued = false;
    // It or an ancestor took a new parent since it was last carried in: the nearest body may differ.
    bool reparented = false;
};

}  // namespace ak
