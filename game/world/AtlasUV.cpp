/*
 * Reads a mesh's texture points and works out their place in one atlas cell, on copies of the
 * data.
 */
#include "game/world/AtlasUV.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshLibrary.h"

namespace ak {

void AtlasUV::OnEnable() {
    if (!newUV.empty() && !meshFilter.Get()) SetMeshFilter();
}

std::vector<Vector2> AtlasUV::MeshUV() const {
    const MeshFilter* filter = meshFilter.Get();
    if (!filter) return {};
    const auto data = MeshLibrary::Current().Data(filter->mesh.name());
    return data ? data->uvs : std::vector<Vector2>{};
}

void AtlasUV::GetUV() {
    originalUV = MeshUV();
    Log::Info(gameObject().name(), ": ", originalUV.size(), " uv");
}

void AtlasUV::RepositionUV() {
    // Starts from the mesh's own points each time, so repeated calls do not shrink them again.
    newUV = MeshUV();
    const Vector2 cell{CELL * static_cast<float>(xIndex), CELL * static_cast<float>(yIndex)};
    // Scales first, then shifts: with xIndex 2, u = 0.5 becomes 0.125 + 0.5 = 0.625.
    for (Vector2& uv : newUV) uv = uv * CELL + cell;
}

}  // namespace ak
