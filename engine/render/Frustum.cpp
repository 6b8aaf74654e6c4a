#include "engine/render/Frustum.h"

#include <glm/geometric.hpp>

namespace ak {

Frustum::Frustum(const Matrix4& m) {
    // Gribb and Hartmann: each plane is the last row of the matrix plus or minus another row.
    const auto row = [&m](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vector4 w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[static_cast<std::size_t>(axis * 2)] = w + row(axis);
        planes_[static_cast<std::size_t>(axis * 2 + 1)] = w - row(axis);
    }
}

bool Frustum::Intersects(const Bounds& bounds) const {
    for (const Vector4& plane : planes_) {
        const Vector3 normal(plane);
        // The box's reach towards the plane's inside.
        const float reach = glm::dot(glm::abs(normal), bounds.extents());
        if (glm::dot(normal, bounds.center()) + plane.w + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace ak
