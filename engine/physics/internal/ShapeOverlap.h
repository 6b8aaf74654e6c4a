#pragma once
// Whether two of our convex shapes overlap, with Bullet's own rules for where a shape ends, so
// that a trigger senses exactly what Bullet's narrow phase would touch, without the contact
// points and penetration depth that it would work out on the way.

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btTransform.h>

namespace ak::bullet {

// Spheres: their radius. Two boxes: their full extents, corners sharp (Bullet's box-box test).
// Any other pair: the shapes grown by their collision margins, so a box against a sphere or a
// capsule has its edges rounded by its margin.
bool ShapesOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb);

}  // namespace ak::bullet
