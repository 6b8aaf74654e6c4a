#pragma once
// The world's record of one registered collider.

#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectId.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/ObjectOwner.h"
#include "engine/physics/internal/Recycled.h"

namespace ak {

struct TransformWatch;

struct ColliderState : Recycled<ColliderState> {
    explicit ColliderState(Collider& c) : collider(c), object(c.gameObject()), transform(c.transform()), id(c.Id()) {
        owner.collider = this;
    }

    bool OwnObject() const { return bulletObject != nullptr; }
    // Whether anything the world built it from may have changed since.
    bool Stale() const { return transform.poseVersion() != poseVersion || object.layer() != layer || changed; }

    Collider& collider;
    const GameObject& object;
    const Transform& transform;
    ObjectId id;
    std::uint64_t serial = 0;   // registration order
    BodyState* body = nullptr;  // null: static
    TransformWatch* watch = nullptr;
    std::unique_ptr<btConvexShape> shape;
    // Triggers and solids without a body; a body's solids are children of its compound instead.
    std::unique_ptr<btCollisionObject> bulletObject;
    // Placement in the body's centre-of-mass frame (owned by a body only), and the local pose
    // it was worked out from: unchanged, a direct child of the body keeps its offset.
    btTransform offset = btTransform::getIdentity();
    Vector3 localPosition = Vec3::Zero;
    Quaternion localRotation = Quat::Identity;
    Vector3 localScale = Vec3::One;
    // What the collider was built from, to notice changes.
    std::uint32_t poseVersion = 0;
    Vector3 scale = Vec3::One;
    const Transform* parent = nullptr;
    int layer = 0;
    bool trigger = false;
    bool changed = false;
    ObjectOwner owner;
};

}  // namespace ak
