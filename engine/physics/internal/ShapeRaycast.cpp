/*
 * Casts a ray against a Bullet object by carrying the ray into each shape's local space. CastRay
 * chooses the shapes, CastShape converts the ray and turns the normal back to world space, and
 * CastLocal picks the exact test for the type. Poses are taken to be rigid, so a local distance is
 * also the world distance.
 */
#include "engine/physics/internal/ShapeRaycast.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/RayShapes.h"

namespace ak::bullet {
namespace {

std::optional<rays::Hit> CastLocal(const btCollisionShape& shape, const Vector3& origin, const Vector3& direction, float length) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            // The extents with margin are the box's full outer size; those without would place the
            // faces too deep.
            return rays::Box(origin, direction, length, FromBt(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()));
        case SPHERE_SHAPE_PROXYTYPE:
            return rays::Sphere(origin, direction, length, static_cast<const btSphereShape&>(shape).getRadius());
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            return rays::Capsule(origin, direction, length, capsule.getRadius(), capsule.getHalfHeight(), capsule.getUpAxis());
        }
        // A shape of another type is never hit.
        default: return std::nullopt;
    }
}

std::optional<ObjectHit> CastShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                                   const btVector3& direction, float length, int child) {
    const btMatrix3x3& basis = pose.getBasis();
    // The start point is moved and rotated, the direction only rotated. The transpose is the
    // inverse only for a pure rotation; a scaled basis would spoil the unit direction and the
    // distance.
    const auto hit = CastLocal(shape, FromBt(pose.invXform(from)), FromBt(basis.transpose() * direction), length);
    if (!hit) return std::nullopt;
    return ObjectHit{hit->distance, basis * ToBt(hit->normal), child};
}

}  // namespace

std::optional<ObjectHit> CastRay(const btCollisionObject& object, const btVector3& from, const btVector3& direction,
                                 float length, const std::function<bool(int)>& accept) {
    const btCollisionShape& shape = *object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
        // A lone shape is also put to `accept`, as child -1.
        return accept(-1) ? CastShape(shape, pose, from, direction, length, -1) : std::nullopt;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    std::optional<ObjectHit> best;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        if (!accept(i)) continue;
        const auto hit = CastShape(*compound.getChildShape(i), pose * compound.getChildTransform(i), from, direction, length, i);
        // On equal distances the child with the lower index stays.
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    }
    return best;
}

}  // namespace ak::bullet
