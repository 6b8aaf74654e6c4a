/*
 * Splits Bullet's narrow phase by kind of pair. The constructor installs Near as the callback;
 * Near leaves two solid objects to Bullet and sends a pair with a trigger to Sense, which tests
 * the convex pieces and reports each overlapping pair to the sink. Nothing is remembered between
 * dispatches, so an overlap that lasts is reported again each time, and its end is not reported at
 * all.
 */
#include "engine/physics/internal/SensingDispatcher.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btAabbUtil2.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/internal/ShapeOverlap.h"

namespace ak {
namespace {

// Calls `each(shape, worldPose, child)` for the convex pieces of `o` whose bounds meet `min`..`max`.
template <class F>
void EachPiece(const btCollisionObject& o, const btVector3& min, const btVector3& max, F&& each) {
    const btCollisionShape& shape = *o.getCollisionShape();
    if (!shape.isCompound()) {
        // A single shape needs no bounds test of its own, as the broadphase paired the objects by
        // their bounds.
        each(static_cast<const btConvexShape&>(shape), o.getWorldTransform(), -1);
        return;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        const btTransform pose = o.getWorldTransform() * compound.getChildTransform(i);
        const btCollisionShape& child = *compound.getChildShape(i);
        btVector3 childMin;
        btVector3 childMax;
        child.getAabb(pose, childMin, childMax);
        // The cast holds only while each child is convex; a mesh or a nested compound must not get
        // in here.
        if (TestAabbAgainstAabb2(childMin, childMax, min, max)) each(static_cast<const btConvexShape&>(child), pose, i);
    }
}

}  // namespace

SensingDispatcher::SensingDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
    setNearCallback(&SensingDispatcher::Near);
}

void SensingDispatcher::Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (a->hasContactResponse() && b->hasContactResponse()) {
        defaultNearCallback(pair, dispatcher, info);
        return;
    }
    // Bullet's default callback asks needsCollision itself; this branch bypasses it and so has to
    // ask.
    if (dispatcher.needsCollision(a, b)) static_cast<const SensingDispatcher&>(dispatcher).Sense(*a, *b);
}

void SensingDispatcher::Sense(const btCollisionObject& a, const btCollisionObject& b) const {
    if (!sink_) return;
    const btBroadphaseProxy& pa = *a.getBroadphaseHandle();
    const btBroadphaseProxy& pb = *b.getBroadphaseHandle();
    // Each object's pieces are first cut down by the other's whole bounds, so distant children of
    // a large compound never reach the exact test.
    EachPiece(a, pb.m_aabbMin, pb.m_aabbMax, [&](const btConvexShape& sa, const btTransform& ta, int ia) {
        EachPiece(b, pa.m_aabbMin, pa.m_aabbMax, [&](const btConvexShape& sb, const btTransform& tb, int ib) {
            if (bullet::ShapesOverlap(sa, ta, sb, tb)) sink_->Overlap(a, ia, b, ib);
        });
    });
}

}  // namespace ak
