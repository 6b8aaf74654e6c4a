#pragma once
// Bullet's dispatcher, except for pairs with a trigger in them: those get no collision algorithm,
// contact manifold or penetration depth, only a yes-or-no overlap test (ShapeOverlap) of each
// pair of convex pieces, made at the same moment Bullet would run its narrow phase, and told to
// the sink.

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace ak {

class OverlapSink {
public:
    // `childA` / `childB`: the child of a compound shape, -1 for an object of one shape.
    virtual void Overlap(const btCollisionObject& a, int childA, const btCollisionObject& b, int childB) = 0;

protected:
    ~OverlapSink() = default;
};

class SensingDispatcher : public btCollisionDispatcher {
public:
    explicit SensingDispatcher(btCollisionConfiguration* configuration);
    void SetSink(OverlapSink* sink) { sink_ = sink; }

private:
    static void Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    void Sense(const btCollisionObject& a, const btCollisionObject& b) const;

    OverlapSink* sink_ = nullptr;
};

}  // namespace ak
