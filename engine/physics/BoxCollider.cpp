/*
 * Supplies the box form of Collider: SetSize stores the size and reports the change, and shape()
 * hands it over.
 */
#include "engine/physics/BoxCollider.h"

namespace ak {

void BoxCollider::Describe(TypeInfo<BoxCollider>& t) {
    t.Base<Collider>().Field("size", &BoxCollider::size_);
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

Collider::Shape BoxCollider::shape() const {
    Shape s;
    s.kind = ShapeKind::Box;
    s.size = size_;
    return s;
}

}  // namespace ak
