/*
 * Finds the nearest ground along a vehicle's wheel ray. castRay sets up a GroundRay and hands it
 * to the broadphase, which calls process for each solid object whose bounds the segment crosses.
 * process drops unwanted objects, runs the exact shape test and keeps the closest hit, which
 * castRay then turns into Bullet's result.
 */
#include "engine/physics/internal/MaskedVehicleRaycaster.h"

#include "engine/physics/internal/ObjectOwner.h"
#include "engine/physics/internal/QueryBroadphase.h"
#include "engine/physics/internal/ShapeRaycast.h"

namespace ak {
namespace {

// Bullet offers each object whose bounds the ray crosses; the exact test is made here.
struct GroundRay : btBroadphaseRayCallback {
    GroundRay(const btVector3& from, const btVector3& to, const BodyState& self, std::uint32_t mask)
        : from(from), direction((to - from).normalized()), length((to - from).length()), self(self), mask(mask) {
        SetRay(*this, from, to);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* owner = static_cast<const ObjectOwner*>(object->getUserPointer());
        if (!object->hasContactResponse() || (owner && owner->body == &self)) return false;
        if ((static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & mask) == 0) return false;
        const auto cast = bullet::CastRay(*object, from, direction, length, [](int) { return true; });
        // Candidates come in tree order, not by distance, so each hit is compared; distance means
        // nothing until ground is set.
        if (cast && (!ground || cast->distance < distance)) {
            ground = object;
            distance = cast->distance;
            normal = cast->normal;
        }
        return true;
    }

    btVector3 from;
    btVector3 direction;
    float length;
    const BodyState& self;
    std::uint32_t mask;
    const btCollisionObject* ground = nullptr;
    float distance = 0.0f;
    btVector3 normal{0.0f, 0.0f, 0.0f};
};

}  // namespace

void* MaskedVehicleRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    GroundRay ray(from, to, self_, mask_);
    if (!(ray.length > 0.0f)) return nullptr;
    broadphase_.RayTest(from, to, false, mask_, ray);
    if (!ray.ground) return nullptr;
    result.m_hitPointInWorld = from + ray.direction * ray.distance;
    result.m_hitNormalInWorld = ray.normal;
    // A share of the segment, not a length: a hit 0.5 along a ray of length 2 gives 0.25.
    result.m_distFraction = ray.distance / ray.length;
    // upcast gives null for a plain collision object, which is then reported as the fixed body.
    const btRigidBody* body = btRigidBody::upcast(ray.ground);
    return body ? const_cast<btRigidBody*>(body) : &fixedGround_;
}

}  // namespace ak
