/*
 * Gives yes-or-no overlap tests for two convex shapes in world poses. ShapesOverlap picks a
 * closed-form test by shape type for spheres and boxes, and leaves other pairs, such as those with
 * a capsule, to a GJK distance query. Shapes that just touch count as overlapping in each test.
 */
#include "engine/physics/internal/ShapeOverlap.h"

#include <cmath>

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace ak::bullet {
namespace {

bool SpheresOverlap(const btSphereShape& a, const btTransform& ta, const btSphereShape& b, const btTransform& tb) {
    const btScalar reach = a.getRadius() + b.getRadius();
    return (ta.getOrigin() - tb.getOrigin()).length2() <= reach * reach;
}

// The sphere's centre against the box's core, grown by the sphere's radius and the box's margin.
bool SphereBoxOverlap(const btSphereShape& s, const btTransform& ts, const btBoxShape& box, const btTransform& tb) {
    // In the box's own space the nearest point is a plain clamp per axis. A centre inside the core
    // clamps to itself, giving distance zero and so an overlap.
    const btVector3 centre = tb.invXform(ts.getOrigin());
    const btVector3& half = box.getHalfExtentsWithoutMargin();
    btVector3 closest = centre;
    closest.setMax(-half);
    closest.setMin(half);
    // With half extents 1 and margin 0.04 the core ends at 0.96. A sphere of radius 0.5 centred at
    // x = 1.49 is 0.53 from it, within the reach of 0.54.
    const btScalar reach = s.getRadius() + box.getMargin();
    return (centre - closest).length2() <= reach * reach;
}

// Separating axes: the three faces of each box and the nine edge pairs.
bool BoxesOverlap(const btBoxShape& a, const btTransform& ta, const btBoxShape& b, const btTransform& tb) {
    const btVector3 ha = a.getHalfExtentsWithMargin();
    const btVector3 hb = b.getHalfExtentsWithMargin();
    const btMatrix3x3& ra = ta.getBasis();
    const btMatrix3x3& rb = tb.getBasis();
    btVector3 axesA[3];
    btVector3 axesB[3];
    for (int i = 0; i < 3; ++i) {
        axesA[i] = ra.getColumn(i);
        axesB[i] = rb.getColumn(i);
    }
    const btVector3 d = tb.getOrigin() - ta.getOrigin();
    const auto separates = [&](const btVector3& axis) {
        const btScalar length2 = axis.length2();
        // Parallel edges have a cross product near zero, which gives no usable direction; rounding
        // could make it look like a gap. The face axes cover that case.
        if (length2 < SIMD_EPSILON) return false;
        btScalar reach = 0;
        for (int i = 0; i < 3; ++i) reach += ha[i] * std::abs(axesA[i].dot(axis)) + hb[i] * std::abs(axesB[i].dot(axis));
        // The axis need not be unit length, as both sides grow with it by the same factor.
        return std::abs(d.dot(axis)) > reach;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i])) return false;
    }
    for (const btVector3& ea : axesA) {
        for (const btVector3& eb : axesB) {
            if (separates(ea.cross(eb))) return false;
        }
    }
    // For two boxes these fifteen axes are enough: if none shows a gap, they overlap.
    return true;
}

// GJK between the cores; they overlap when the cores are closer than the two margins.
bool MarginsOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb) {
    btGjkEpaSolver2::sResults results;
    const btVector3 guess = tb.getOrigin() - ta.getOrigin();
    // Distance returns false when the cores themselves intersect, so there is no gap to compare
    // with the margins. A capsule's margin is its radius, which makes its core a segment.
    if (!btGjkEpaSolver2::Distance(&a, ta, &b, tb, guess, results)) return true;
    return results.distance <= a.getMargin() + b.getMargin();
}

}  // namespace

bool ShapesOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb) {
    const int ka = a.getShapeType();
    const int kb = b.getShapeType();
    if (ka == SPHERE_SHAPE_PROXYTYPE && kb == SPHERE_SHAPE_PROXYTYPE) {
        return SpheresOverlap(static_cast<const btSphereShape&>(a), ta, static_cast<const btSphereShape&>(b), tb);
    }
    if (ka == BOX_SHAPE_PROXYTYPE && kb == BOX_SHAPE_PROXYTYPE) {
        return BoxesOverlap(static_cast<const btBoxShape&>(a), ta, static_cast<const btBoxShape&>(b), tb);
    }
    if (ka == SPHERE_SHAPE_PROXYTYPE && kb == BOX_SHAPE_PROXYTYPE) {
        return SphereBoxOverlap(static_cast<const btSphereShape&>(a), ta, static_cast<const btBoxShape&>(b), tb);
    }
    if (ka == BOX_SHAPE_PROXYTYPE && kb == SPHERE_SHAPE_PROXYTYPE) {
        // The test takes the sphere first, so shapes and poses are swapped together.
        return SphereBoxOverlap(static_cast<const btSphereShape&>(b), tb, static_cast<const btBoxShape&>(a), ta);
    }
    return MarginsOverlap(a, ta, b, tb);
}

}  // namespace ak::bullet
