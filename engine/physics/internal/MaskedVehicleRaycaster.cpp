#include "engine/physics/internal/MaskedVehicleRaycaster.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/internal/ObjectOwner.h"

namespace ak {
namespace {

struct GroundRay : btCollisionWorld::ClosestRayResultCallback {
    // The GJK cast: the default sub-simplex one misses large boxes' faces by centimetres.
    GroundRay(const btVector3& from, const btVector3& to, const BodyState& self, std::uint32_t mask)
        : ClosestRayResultCallback(from, to), self(self), mask(mask) {
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!object->hasContactResponse()) return false;
        const auto* owner = static_cast<const ObjectOwner*>(object->getUserPointer());
        if (owner && owner->body == &self) return false;
        return (static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & mask) != 0;
    }

    const BodyState& self;
    std::uint32_t mask;
};

}  // namespace

void* MaskedVehicleRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    GroundRay ray(from, to, self_, mask_);
    world_.rayTest(from, to, ray);
    if (!ray.hasHit()) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    result.m_distFraction = ray.m_closestHitFraction;
    const btRigidBody* body = btRigidBody::upcast(ray.m_collisionObject);
    return body ? const_cast<btRigidBody*>(body) : &fixedGround_;
}

}  // namespace ak
