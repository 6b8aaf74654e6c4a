#pragma once
// The far look of a mesh: vertices snapped together on a grid of `cell` metres (each cluster
// kept as the first vertex that fell into it, so colours, texture coordinates and normals stay
// those of a real vertex), triangles that lose a corner dropped. Vertices facing different ways
// (by their normal's main axis and its sign) never merge, so the sharp edges of boxes stay
// sharp and a wall keeps its face; what shrinks is the fine work (bevels, round crowns, thin
// rings) that a distant object shows as a few pixels. Sub-mesh ranges are kept.

#include "engine/render/MeshData.h"

namespace ak {

class VertexClustering {
public:
    static MeshData Simplify(const MeshData& mesh, float cell);
};

}  // namespace ak
