#pragma once
// The world's record of one registered Rigidbody: its Bullet body (a compound of its solid
// colliders), the trigger colliders that ride along, and its wheels as a raycast vehicle.

#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "engine/core/ObjectId.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/MaskedVehicleRaycaster.h"
#include "engine/physics/internal/ObjectOwner.h"
#include "engine/physics/internal/Recycled.h"

namespace ak {

struct ColliderState;
struct TransformWatch;
struct WheelState;

// Bullet's vehicle, in storage kept for the next one: pooled cars come back again and again.
struct RecycledVehicle : btRaycastVehicle, Recycled<RecycledVehicle> {
    using btRaycastVehicle::btRaycastVehicle;
};

struct BodyState : Recycled<BodyState> {
    explicit BodyState(Rigidbody& rb) : rigidbody(rb), id(rb.Id()) { owner.body = this; }

    bool Dynamic() const { return !rigidbody.isKinematic(); }

    Rigidbody& rigidbody;
    ObjectId id;
    TransformWatch* watch = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderState*> solids;  // index = child index in `compound`
    std::vector<ColliderState*> triggers;
    std::vector<WheelState*> wheels;     // index = wheel index in `vehicle`
    std::unique_ptr<MaskedVehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    // The centre of mass in the body's (unscaled) frame, and the object scale it was built at.
    Vector3 centerOfMass = Vec3::Zero;
    Vector3 scale = Vec3::One;
    // The Transform's version when the world last read or wrote the pose.
    std::uint32_t poseVersion = 0;
    int layer = 0;
    bool rebuild = true;
    bool rebuildVehicle = false;
    ObjectOwner owner;
};

}  // namespace ak
