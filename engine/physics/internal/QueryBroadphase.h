#pragma once
// Bullet's dynamic bounding-volume broadphase, plus a second tree of the solid objects alone
// for ray casts that cannot hit a trigger. Trigger volumes are often far larger than anything
// solid (a traffic car's player range spans 300 m), so in the shared tree every ray crosses
// the bounds of every such volume on its way down; wheel and obstacle rays skip them here.
// Pairs are found in Bullet's own trees as before.

#include <cstdint>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace ak {

// Sets up Bullet's cached ray data (inverse direction, signs, length) for a segment.
void SetRay(btBroadphaseRayCallback& callback, const btVector3& from, const btVector3& to);

class QueryBroadphase : public btDbvtBroadphase {
public:
    QueryBroadphase() = default;
    QueryBroadphase(const QueryBroadphase&) = delete;
    QueryBroadphase& operator=(const QueryBroadphase&) = delete;
    ~QueryBroadphase() override = default;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;

    // Offers `callback` (set up by SetRay) every object whose bounds the segment crosses: the
    // solid ones, and the triggers too when `triggers` and a trigger is on a layer of `groups`.
    void RayTest(const btVector3& from, const btVector3& to, bool triggers, std::uint32_t groups,
                 btBroadphaseRayCallback& callback);

private:
    static constexpr int GROUPS = 32;

    btDbvt solids_;
    btAlignedObjectArray<const btDbvtNode*> stack_;
    int triggersInGroup_[GROUPS] = {};
    std::uint32_t triggerGroups_ = 0;
};

}  // namespace ak
