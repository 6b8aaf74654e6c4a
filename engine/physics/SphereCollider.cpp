/*
 * Describes the collider as a sphere. The radius is stored before ShapeChanged, so a shape() call
 * made from there sees it.
 */
#include "engine/physics/SphereCollider.h"

namespace ak {

void SphereCollider::Describe(TypeInfo<SphereCollider>& t) {
    t.Base<Collider>().Field("radius", &SphereCollider::radius_);
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

Collider::Shape SphereCollider::shape() const {
    Shape s;
    s.kind = ShapeKind::Sphere;
    s.radius = radius_;
    return s;
}

}  // namespace ak
