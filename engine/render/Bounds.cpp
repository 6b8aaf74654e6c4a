/*
 * Does the box arithmetic on a centre and half-widths.
 */
#include "engine/render/Bounds.h"

#include <glm/common.hpp>

namespace ak {

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 d = glm::abs(point - center_);
    return d.x <= extents_.x && d.y <= extents_.y && d.z <= extents_.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    const Vector3 lo = glm::min(min(), point);
    const Vector3 hi = glm::max(max(), point);
    // A box from 0 to 2 that takes in 5 gets centre 2.5 and half-width 2.5. A default box is a
    // point at the origin, so the origin stays inside.
    center_ = (lo + hi) * 0.5f;
    extents_ = (hi - lo) * 0.5f;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // The new half-widths are the absolute matrix applied to the old ones (Arvo's method).
    const glm::mat3 linear(matrix);
    Vector3 extents(0.0f);
    // Absolute values keep opposite signs from cancelling.
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(linear[axis]) * extents_[axis];
    Bounds out;
    out.center_ = Vector3(matrix * Vector4(center_, 1.0f));
    out.extents_ = extents;
    return out;
}

}  // namespace ak
