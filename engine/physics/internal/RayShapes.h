#pragma once
// Exact ray tests against the collider shapes, in the shape's own space. Bullet's convex casts
// are not exact on large shapes (its sub-simplex cast misses a 2 km ground box's face by 16 cm,
// its GJK cast misses the box altogether at some points), so queries and wheels use these.
// The ray starts at `origin` with unit `direction` and ends after `length`; a ray that starts
// inside the shape does not hit it.

#include <optional>

#include "engine/math/Vector.h"

namespace ak::rays {

struct Hit {
    float distance;
    Vector3 normal;  // outward, unit
};

std::optional<Hit> Box(const Vector3& origin, const Vector3& direction, float length, const Vector3& halfExtents);
std::optional<Hit> Sphere(const Vector3& origin, const Vector3& direction, float length, float radius);
// Capsule along `axis` (0 X, 1 Y, 2 Z): the points within `radius` of the segment from
// -halfHeight to +halfHeight on that axis.
std::optional<Hit> Capsule(const Vector3& origin, const Vector3& direction, float length, float radius,
                           float halfHeight, int axis);

}  // namespace ak::rays
