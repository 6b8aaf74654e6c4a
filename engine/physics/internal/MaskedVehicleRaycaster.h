#pragma once
// The ground probe of a vehicle's wheels. Unlike Bullet's default one it passes through
// triggers (which the default takes for "no ground") and the vehicle's own colliders, and sees
// only the layers the vehicle's layer collides with. Static ground is reported as `fixedGround`,
// because the vehicle treats what it stands on as a rigid body.

#include <cstdint>

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

#include "engine/physics/internal/Recycled.h"

namespace ak {

struct BodyState;
class QueryBroadphase;

class MaskedVehicleRaycaster : public btVehicleRaycaster, public Recycled<MaskedVehicleRaycaster> {
public:
    MaskedVehicleRaycaster(QueryBroadphase& broadphase, const BodyState& self, btRigidBody& fixedGround,
                           std::uint32_t mask)
        : broadphase_(broadphase), self_(self), fixedGround_(fixedGround), mask_(mask) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    QueryBroadphase& broadphase_;
    const BodyState& self_;
    btRigidBody& fixedGround_;
    std::uint32_t mask_;
};

}  // namespace ak
