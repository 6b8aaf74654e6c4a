/*
 * Static front for physics queries and settings: it holds no state and looks up the current
 * PhysicsWorld on each call. Queries first reduce their trigger option to a plain yes or no with
 * HitTriggers.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace ak {

namespace {

// UseGlobal defers to the world's setting; otherwise only Collide includes triggers, whatever that
// setting says.
bool HitTriggers(const PhysicsWorld& world, QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::UseGlobal ? world.queriesHitTriggers() : q == QueryTriggerInteraction::Collide;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    // One reference serves both the trigger setting and the query, so the two come from the same
    // world.
    PhysicsWorld& world = PhysicsWorld::Current();
    return world.Raycast(origin, direction, maxDistance, layerMask, HitTriggers(world, triggers));
}

// Builds the full overlap list to answer yes or no, so it costs as much as OverlapSphere and
// agrees with it on masks and triggers.
bool Physics::CheckSphere(const Vector3& center, float radius, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld& world = PhysicsWorld::Current();
    return world.OverlapSphere(center, radius, layerMask, HitTriggers(world, triggers));
}

Vector3 Physics::gravity() { return PhysicsWorld::Current().gravity(); }
void Physics::SetGravity(const Vector3& g) { PhysicsWorld::Current().SetGravity(g); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Current().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Current().SetQueriesHitTriggers(hit); }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Current().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Current().layerCollisions().Ignored(a, b); }

}  // namespace ak
