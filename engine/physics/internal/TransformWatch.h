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

struct TransformWatch final : TransformListener {
    TransformWatch(Transform& t, PhysicsWorld& world) : transform(t), world(world) { t.SetListener(this); }
    ~TransformWatch() { transform.SetListener(nullptr); }
    TransformWatch(const TransformWatch&) = delete;
    TransformWatch& operator=(const TransformWatch&) = delete;

    // Queues it in the world (PhysicsWorld.cpp).
    void TransformChanged(Transform&, TransformChange change) override;
    bool Empty() const { return colliders.empty() && wheels.empty() && !body; }

    Transform& transform;
    PhysicsWorld& world;
    std::vector<ColliderState*> colliders;
    std::vector<WheelState*> wheels;
    BodyState* body = nullptr;
    bool queued = false;
    // It or an ancestor took a new parent since it was last carried in: the nearest body may differ.
    bool reparented = false;
};

}  // namespace ak
