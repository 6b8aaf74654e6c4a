#pragma once
// One object registered for level of detail: the mesh holder its chosen mesh is written to, its
// three meshes (any may be missing), and the distances that pick them: below lodDistance1 the
// full mesh, above lodDistance2 the low one, the medium one between.

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace ak {

struct LODData {
    Ref<MeshFilter> meshFilter;
    Mesh lod0;
    Mesh lod1;
    Mesh lod2;
    bool automaticDistance = false;  // recompute the distances from the object's size each pass
    float lodDistance1 = 0.0f;
    float lodDistance2 = 0.0f;
    Ref<MeshRenderer> meshRenderer;
};

}  // namespace ak
