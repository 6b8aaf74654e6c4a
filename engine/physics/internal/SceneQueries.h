#pragma once
// The queries of Physics.h on a Bullet world that is already in step with the scene.

#include <cstdint>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/RaycastHit.h"

namespace ak {

class Collider;
class QueryBroadphase;

// The closest collider along a ray from `origin` along unit `direction`, within `length`.
std::optional<RaycastHit> ClosestHit(QueryBroadphase& broadphase, const Vector3& origin, const Vector3& direction,
                                     float length, std::uint32_t layerMask, bool hitTriggers);
// The colliders that overlap the sphere, each once, in registration order.
std::vector<Collider*> Overlaps(btCollisionWorld& world, const Vector3& center, float radius, std::uint32_t layerMask,
                                bool hitTriggers);

}  // namespace ak
