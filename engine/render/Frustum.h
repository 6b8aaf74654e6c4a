#pragma once
// The six planes of a camera's view volume, facing inwards.

#include <array>

#include "engine/math/Vector.h"
#include "engine/render/Bounds.h"

namespace ak {

class Frustum {
public:
    // From a projection × view matrix whose clip depth runs -1..1.
    explicit Frustum(const Matrix4& viewProjection);

    // True unless the box lies wholly outside one plane; boxes near a corner of the volume may
    // count as inside, as in every engine's culling.
    bool Intersects(const Bounds& bounds) const;

    friend bool operator==(const Frustum&, const Frustum&) = default;

private:
    // (normal, offset): a point p is inside when dot(normal, p) + offset >= 0.
    std::array<Vector4, 6> planes_;
};

}  // namespace ak
