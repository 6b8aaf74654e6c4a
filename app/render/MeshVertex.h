#pragma once
// One vertex of a drawn triangle: world or model position and texture coordinates. Normals are
// not stored: the renderer shades each face flat from its screen-space derivatives.

#include "engine/math/Vector.h"

namespace ak {

struct MeshVertex {
    Vector3 position{0.0f};
    Vector2 uv{0.0f};
};

}  // namespace ak
