/*
 * Decides which broadphase pairs go on to collision: each side's mask must accept the other's
 * group, then the owners' bodies are compared.
 */
#include "engine/physics/internal/BulletContext.h"

#include "engine/physics/internal/ObjectOwner.h"

namespace ak {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const bool layers = (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
                        (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
    if (!layers) return false;
    const auto* a = static_cast<const ObjectOwner*>(static_cast<btCollisionObject*>(proxy0->m_clientObject)->getUserPointer());
    const auto* b = static_cast<const ObjectOwner*>(static_cast<btCollisionObject*>(proxy1->m_clientObject)->getUserPointer());
    // An object without an owner record has no body to compare, so the layers alone decide.
    if (!a || !b) return true;
    if (!a->body && !b->body) return false;
    return a->body != b->body;
}

}  // namespace ak
