/*
 * Answers ray and sphere queries against a Bullet world. A ray query has the broadphase offer
 * candidates to a callback, which runs the exact cast itself and keeps the nearest hit; a sphere
 * query runs Bullet's contact test with a temporary probe and gathers what it touches. Both filter
 * twice: first the whole Bullet object, by owner, contact response and filter group, then the
 * single collider by its own layer. Neither updates the world, so pending scene changes must be
 * carried in before the call.
 */
#include "engine/physics/internal/SceneQueries.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/Layers.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderLookup.h"
#include "engine/physics/internal/QueryBroadphase.h"
#include "engine/physics/internal/ShapeRaycast.h"

namespace ak {

using bullet::FromBt;
using bullet::ToBt;

namespace {

// An object with no owner is skipped, and one without contact response counts as a trigger. The
// group is read through the broadphase handle, so the object must be in a world. Passing here does
// not settle the layer of each compound child; InMask does that.
bool Accepts(const btCollisionObject* object, std::uint32_t layerMask, bool hitTriggers) {
    if (!OwnerOf(object)) return false;
    if (!hitTriggers && !object->hasContactResponse()) return false;
    return (static_cast<std::uint32_t>(object->getBroadphaseHandle()->m_collisionFilterGroup) & layerMask) != 0;
}

bool InMask(const ColliderState* c, std::uint32_t layerMask) { return c && (Layers::MaskOf(c->layer) & layerMask) != 0; }

// Bullet offers each object whose bounds the ray crosses; the exact test is made here, and
// Bullet's own is skipped. Layers are checked per collider (a body's compound holds several).
struct QueryRay : btBroadphaseRayCallback {
    QueryRay(const btVector3& from, const btVector3& direction, float length, std::uint32_t mask, bool triggers)
        : from(from), direction(direction), length(length), mask(mask), triggers(triggers) {
        SetRay(*this, from, from + direction * length);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!Accepts(object, mask, triggers)) return false;
        // The filter turns down children with no collider, so a returned child always resolves to
        // a non-null `hit`.
        const auto cast = bullet::CastRay(*object, from, direction, length,
                                          [&](int child) { return InMask(ColliderAt(object, child), mask); });
        // `distance` starts at 0, so `!hit` must let the first hit in. After a hit at 12, one at 7
        // replaces it, and another at exactly 7 does not.
        if (cast && (!hit || cast->distance < distance)) {
            hit = ColliderAt(object, cast->child);
            distance = cast->distance;
            normal = cast->normal;
        }
        return true;
    }

    btVector3 from;
    btVector3 direction;
    float length;
    std::uint32_t mask;
    bool triggers;
    ColliderState* hit = nullptr;
    float distance = 0.0f;
    btVector3 normal{0.0f, 0.0f, 0.0f};
};

struct QuerySphere : btCollisionWorld::ContactResultCallback {
    QuerySphere(const btCollisionObject& probe, std::uint32_t mask, bool triggers) : probe(probe), mask(mask), triggers(triggers) {}

    // Replaces Bullet's own group and mask test, so the base callback's filter fields play no
    // part.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }

    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports points where the shapes are close but still apart; a positive
        // distance is such a gap, and zero counts as touching.
        if (p.getDistance() > 0.0f) return 0.0f;
        // The probe can come as either object of the pair, so it is told apart by address, and the
        // index of the other side picks the collider.
        const bool probeFirst = w0->getCollisionObject() == &probe;
        ColliderState* c = probeFirst ? ColliderAt(w1->getCollisionObject(), index1) : ColliderAt(w0->getCollisionObject(), index0);
        // A collider with several contact points is added several times; Overlaps removes the
        // repeats.
        if (InMask(c, mask)) found.push_back(c);
        return 0.0f;
    }

    const btCollisionObject& probe;
    std::uint32_t mask;
    bool triggers;
    std::vector<ColliderState*> found;
};

}  // namespace

std::optional<RaycastHit> ClosestHit(QueryBroadphase& broadphase, const Vector3& origin, const Vector3& direction,
                                     float length, std::uint32_t layerMask, bool hitTriggers) {
    QueryRay ray(ToBt(origin), ToBt(direction), length, layerMask, hitTriggers);
    broadphase.RayTest(ToBt(origin), ToBt(origin + direction * length), hitTriggers, layerMask, ray);
    if (!ray.hit) return std::nullopt;
    RaycastHit hit;
    hit.collider = &ray.hit->collider;
    hit.point = origin + direction * ray.distance;
    hit.normal = FromBt(ray.normal);
    hit.distance = ray.distance;
    return hit;
}

std::vector<Collider*> Overlaps(btCollisionWorld& world, const Vector3& center, float radius, std::uint32_t layerMask,
                                bool hitTriggers) {
    // A zero or negative radius becomes a millimetre, which makes the query in effect a point
    // test.
    btSphereShape sphere(std::max(radius, 0.001f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    QuerySphere query(probe, layerMask, hitTriggers);
    world.contactTest(&probe, query);
    auto& found = query.found;
    // Sorting puts repeats side by side, as `unique` needs, and makes the result independent of
    // Bullet's visiting order: serials 5, 2, 5 become 2, 5, 5 and then 2, 5.
    std::sort(found.begin(), found.end(), [](const ColliderState* a, const ColliderState* b) { return a->serial < b->serial; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (ColliderState* c : found) out.push_back(&c->collider);
    return out;
}

}  // namespace ak
