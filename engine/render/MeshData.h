#pragma once
// The triangles of a built mesh, in the mesh's own space: what the model kit makes and the front
// end uploads. Indexed; normals and texture coordinates per vertex, one entry per position.
// `colors` is optional (empty: white); each sub-mesh draws a range of indices with the material
// of its slot in the renderer's material list (an empty list: one sub-mesh of every index,
// slot 0). `bounds` covers every position. Texture coordinates run as the image's pixels do:
// u to the right, v down from the top row (v = 0). Built triangles wind so that
// cross(b − a, c − a) points the way their normals do: outwards on a closed part.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Bounds.h"

namespace ak {

struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    int materialSlot = 0;
};

struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    Bounds bounds;
};

}  // namespace ak
