/*
 * Keeps a capsule's radius, height and axis, reports each accepted change through ShapeChanged(),
 * and describes the result in shape().
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace ak {

void CapsuleCollider::Describe(TypeInfo<CapsuleCollider>& t) {
    t.Base<Collider>()
     .Field("radius", &CapsuleCollider::radius_)
     .Field("height", &CapsuleCollider::height_)
     .Field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::SetRadius(float radius) {
    // Stored before the report, so that a shape() call made in response sees the new value.
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // Checked before the write: 3 is logged and leaves both the axis and the world's shape
    // untouched.
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider on '", gameObject().name(), "': direction ", axis, " is not 0 (X), 1 (Y) or 2 (Z)");
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

Collider::Shape CapsuleCollider::shape() const {
    Shape s;
    s.kind = ShapeKind::Capsule;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
}

}  // namespace ak
