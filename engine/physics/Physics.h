#pragma once
// Scene queries and world settings of the running runtime's physics world.
//
// Queries see the world as it is now: colliders moved by code since the last step are carried
// to their new place first. They take a layer mask of their own (the collision matrix does not
// apply) and hit triggers or not as asked; UseGlobal follows queriesHitTriggers (default true).
// Wheel colliders are never hit. Raycast and CheckSphere leave out the "Ignore Raycast" layer
// unless asked; OverlapSphere takes every layer.

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"

namespace ak {

class Collider;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
public:
    static constexpr std::uint32_t DEFAULT_RAYCAST_LAYERS = ~(1u << 2);
    // Rays longer than this are cut to it.
    static constexpr float MAX_RAY_LENGTH = 100000.0f;

    // The closest hit within maxDistance along `direction` (any length but zero), or nothing.
    // A ray that starts inside a collider does not hit that collider.
    static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             std::uint32_t layerMask = DEFAULT_RAYCAST_LAYERS,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Whether any collider overlaps the sphere.
    static bool CheckSphere(const Vector3& center, float radius, std::uint32_t layerMask = DEFAULT_RAYCAST_LAYERS,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider that overlaps the sphere, each once, in registration order.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                std::uint32_t layerMask = Layers::ALL,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // The layer collision matrix: which layers' colliders collide and sense each other.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
};

}  // namespace ak
