/*
 * Builds Bullet convex shapes from collider dimensions, with the object's scale worked into the
 * sizes themselves. Negative sizes and scales count by their absolute value.
 */
#include "engine/physics/internal/ShapeFactory.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/internal/BulletMath.h"

namespace ak::bullet {
namespace {

constexpr float MIN_SIZE = 0.001f;
// Bullet's default; thin boxes get less so the margin never eats the box.
constexpr float BOX_MARGIN = 0.04f;

float MaxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

std::unique_ptr<btConvexShape> MakeBox(const Vector3& size, const Vector3& scale) {
    const Vector3 half = glm::max(glm::abs(size * scale) * 0.5f, Vector3(MIN_SIZE));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // A box of size (2, 1, 0) at scale 1 gets half extents (1, 0.5, 0.001), so its margin is
    // 0.0005 instead of 0.04.
    box->setMargin(std::min(BOX_MARGIN, 0.5f * std::min({half.x, half.y, half.z})));
    return box;
}

// The radius follows the larger scale of the two axes across the capsule, the height the scale
// along it. With height 2, radius 0.5, axis Y and scale (1, 2, 3), the radius is 1.5 and 4 - 3 = 1
// is left between the cap centres. If the caps use up the whole height, that is 0 and the capsule
// becomes a sphere.
std::unique_ptr<btConvexShape> MakeCapsule(const Collider::Shape& s, const Vector3& scale) {
    const int axis = std::clamp(s.direction, 0, 2);
    const float across = axis == 0 ? MaxAbs(scale.y, scale.z) : axis == 1 ? MaxAbs(scale.x, scale.z) : MaxAbs(scale.x, scale.y);
    const float radius = std::max(std::abs(s.radius) * across, MIN_SIZE);
    // Bullet's height is between the cap centres; ours is end to end.
    const float between = std::max(std::abs(s.height * scale[axis]) - 2.0f * radius, 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, between);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, between);
    return std::make_unique<btCapsuleShape>(radius, between);
}

}  // namespace

std::unique_ptr<btConvexShape> MakeShape(const Collider::Shape& shape, const Vector3& scale) {
    switch (shape.kind) {
        case Collider::ShapeKind::Box: return MakeBox(shape.size, scale);
        case Collider::ShapeKind::Sphere: {
            // A sphere cannot be stretched, so the largest scale of the three axes applies.
            const float largest = std::max(MaxAbs(scale.x, scale.y), std::abs(scale.z));
            return std::make_unique<btSphereShape>(std::max(std::abs(shape.radius) * largest, MIN_SIZE));
        }
        case Collider::ShapeKind::Capsule: return MakeCapsule(shape, scale);
    }
    return MakeBox(shape.size, scale);
}

}  // namespace ak::bullet
