#pragma once
// An axis-aligned box: what a renderer covers in the world, or a mesh in its own space.

#include "engine/math/Vector.h"

namespace ak {

class Bounds {
public:
    Bounds() = default;
    Bounds(const Vector3& center, const Vector3& size) : center_(center), extents_(size * 0.5f) {}

    const Vector3& center() const { return center_; }
    // Half the size.
    const Vector3& extents() const { return extents_; }
    Vector3 size() const { return extents_ * 2.0f; }
    Vector3 min() const { return center_ - extents_; }
    Vector3 max() const { return center_ + extents_; }

    // On or inside the box.
    bool Contains(const Vector3& point) const;
    // Grows the box to take in `point`.
    void Encapsulate(const Vector3& point);
    // Grows the size by `amount` on every axis.
    void Expand(float amount) { extents_ += Vector3(amount * 0.5f); }
    // The smallest axis-aligned box around this one carried through `matrix`.
    Bounds Transformed(const Matrix4& matrix) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;

private:
    Vector3 center_{0.0f};
    Vector3 extents_{0.0f};
};

}  // namespace ak
