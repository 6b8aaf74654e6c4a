#include "engine/physics/internal/QueryBroadphase.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/internal/ObjectOwner.h"

namespace ak {
namespace {

// Bullet's own leaf margin, so that the solid tree offers what the shared one would.
constexpr btScalar LEAF_MARGIN = 0.05f;
// A trigger that outgrows its leaf gets one this much larger than itself on each side, as a
// share of its largest extent (see setAabb).
constexpr btScalar TRIGGER_SLACK = 0.05f;

// Every object of the world is ours and has an owner.
ObjectOwner& Owner(const void* clientObject) {
    return *static_cast<ObjectOwner*>(static_cast<const btCollisionObject*>(clientObject)->getUserPointer());
}

bool Solid(const void* clientObject) { return static_cast<const btCollisionObject*>(clientObject)->hasContactResponse(); }

struct LeafTester : btDbvt::ICollide {
    explicit LeafTester(btBroadphaseRayCallback& callback) : callback(callback) {}
    void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
    btBroadphaseRayCallback& callback;
};

btScalar Inverse(btScalar d) { return d == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / d; }

}  // namespace

void SetRay(btBroadphaseRayCallback& callback, const btVector3& from, const btVector3& to) {
    const btVector3 direction = (to - from).normalized();
    callback.m_rayDirectionInverse.setValue(Inverse(direction[0]), Inverse(direction[1]), Inverse(direction[2]));
    for (int i = 0; i < 3; ++i) callback.m_signs[i] = callback.m_rayDirectionInverse[i] < 0.0f;
    callback.m_lambda_max = direction.dot(to - from);
}

btBroadphaseProxy* QueryBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                btDispatcher* dispatcher) {
    btBroadphaseProxy* proxy = btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                                             collisionFilterMask, dispatcher);
    if (Solid(userPtr)) {
        Owner(userPtr).solidLeaf = solids_.insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
        return proxy;
    }
    const auto groups = static_cast<std::uint32_t>(collisionFilterGroup);
    for (int g = 0; g < GROUPS; ++g) {
        if ((groups >> g) & 1u) {
            ++triggersInGroup_[g];
            triggerGroups_ |= 1u << g;
        }
    }
    return proxy;
}

void QueryBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    ObjectOwner& owner = Owner(proxy->m_clientObject);
    if (btDbvtNode* leaf = owner.solidLeaf) {
        solids_.remove(leaf);
        owner.solidLeaf = nullptr;
    } else {
        const auto groups = static_cast<std::uint32_t>(proxy->m_collisionFilterGroup);
        for (int g = 0; g < GROUPS; ++g) {
            if (((groups >> g) & 1u) && --triggersInGroup_[g] == 0) triggerGroups_ &= ~(1u << g);
        }
    }
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

// Bullet pairs a leaf that left its bounds with everything its new bounds meet, walking the
// whole tree. A trigger volume moving with its body leaves Bullet's 5 cm slack nearly every
// step, and a large one (a spawn area, a player range) meets most of the tree; so a trigger
// that outgrows its leaf gets slack in proportion to its size, and then walks the tree only
// every few dozen metres. The extra pairs are near misses, which the overlap test rejects.
void QueryBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher* dispatcher) {
    btDbvtNode* leaf = Owner(proxy->m_clientObject).solidLeaf;
    if (leaf) {
        btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
        btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
        solids_.update(leaf, volume, LEAF_MARGIN);
        return;
    }
    const btDbvtVolume tight = btDbvtVolume::FromMM(aabbMin, aabbMax);
    if (static_cast<btDbvtProxy*>(proxy)->leaf->volume.Contain(tight)) {
        btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
        return;
    }
    const btVector3 size = aabbMax - aabbMin;
    const btScalar grow = size[size.maxAxis()] * TRIGGER_SLACK;
    const btVector3 slack(grow, grow, grow);
    btDbvtBroadphase::setAabb(proxy, aabbMin - slack, aabbMax + slack, dispatcher);
}

void QueryBroadphase::RayTest(const btVector3& from, const btVector3& to, bool triggers, std::uint32_t groups,
                              btBroadphaseRayCallback& callback) {
    if (triggers && (triggerGroups_ & groups) != 0) {
        btDbvtBroadphase::rayTest(from, to, callback);
        return;
    }
    LeafTester tester(callback);
    solids_.rayTestInternal(solids_.m_root, from, to, callback.m_rayDirectionInverse, callback.m_signs,
                            callback.m_lambda_max, btVector3(0, 0, 0), btVector3(0, 0, 0), stack_, tester);
}

}  // namespace ak
