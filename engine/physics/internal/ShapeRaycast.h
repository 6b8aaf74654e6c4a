#pragma once
// Exact ray casts (RayShapes.h) against the Bullet objects made from colliders: a collider's own
// object, or each child of a body's compound.

#include <functional>
#include <optional>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace ak::bullet {

struct ObjectHit {
    float distance;
    btVector3 normal;
    int child;  // index in the compound, -1 for an object of one shape
};

// The nearest hit on `object` from `from` along unit `direction` within `length`; `accept`
// may turn down compound children by index.
std::optional<ObjectHit> CastRay(const btCollisionObject& object, const btVector3& from, const btVector3& direction,
                                 float length, const std::function<bool(int)>& accept);

}  // namespace ak::bullet
