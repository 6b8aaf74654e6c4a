#pragma once
// One vertex as the GPU reads it: position, normal, texture coordinates and colour, in the
// mesh's own space (world space in a static batch).

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace ak {

struct MeshVertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Vector2 uv{0.0f};
    Color color = Color::White();
};

// What each drawn copy of a mesh carries: its model matrix and a colour that multiplies the
// vertices' (a static batch has one, the identity and white).
struct InstanceData {
    Matrix4 model{1.0f};
    Color color = Color::White();
};

}  // namespace ak
