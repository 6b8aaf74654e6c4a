#pragma once
// Bullet shapes for the collider shapes, at an object's scale.

#include <memory>

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/Collider.h"

namespace ak::bullet {

// Sizes are made absolute and kept above a millimetre, so a zero scale still gives a valid shape.
std::unique_ptr<btConvexShape> MakeShape(const Collider::Shape& shape, const Vector3& scale);

}  // namespace ak::bullet
