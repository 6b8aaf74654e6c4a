#pragma once
// One Bullet dynamics world and what it is built from, plus the broadphase filter that keeps
// out pairs no callback could come from: two static colliders, or two colliders of one body.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/QueryBroadphase.h"
#include "engine/physics/internal/SensingDispatcher.h"

namespace ak {

class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

struct BulletContext {
    btDefaultCollisionConfiguration configuration;
    SensingDispatcher dispatcher{&configuration};
    QueryBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    // What the wheels of a vehicle stand on when the ground is static.
    btRigidBody fixedGround{0.0f, nullptr, nullptr};
};

}  // namespace ak
