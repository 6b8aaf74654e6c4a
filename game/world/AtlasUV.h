#pragma once
// An authoring tool for meshes textured from a 4 × 4 atlas. GetUV logs how many texture points
// the mesh has and keeps them in originalUV; RepositionUV maps them into the atlas cell
// (xIndex, yIndex): (0.25 u + 0.25 xIndex, 0.25 v + 0.25 yIndex), into newUV. The remapped points
// are never written to the mesh (docs/world.md): built models map their atlas cells when they
// are built. The mesh is the mesh holder's; its own copy and the shared one are the same data
// here (built meshes are immutable), so useInstantiateMesh changes nothing read.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/render/MeshFilter.h"

namespace ak {

class AtlasUV : public Component {
public:
    static constexpr float CELL = 0.25f;

    Ref<MeshFilter> meshFilter;
    int xIndex = 0;
    int yIndex = 0;
    std::vector<Vector2> originalUV;
    std::vector<Vector2> newUV;
    bool useInstantiateMesh = false;

    static void Describe(TypeInfo<AtlasUV>& t) {
        t.Field("meshFilter", &AtlasUV::meshFilter)
            .Field("xIndex", &AtlasUV::xIndex)
            .Field("yIndex", &AtlasUV::yIndex)
            .Field("originalUV", &AtlasUV::originalUV)
            .Field("newUV", &AtlasUV::newUV)
            .Field("useInstantiateMesh", &AtlasUV::useInstantiateMesh)
            .Operation("GetUV", &AtlasUV::GetUV)
            .Operation("RepositionUV", &AtlasUV::RepositionUV)
            .Operation("ResetUV", &AtlasUV::ResetUV)
            .Operation("SetMeshFilter", &AtlasUV::SetMeshFilter);
    }

    void GetUV();
    void RepositionUV();
    // Forgets the remapped points.
    void ResetUV() { newUV.clear(); }
    void SetMeshFilter() { meshFilter = GetComponent<MeshFilter>(); }

protected:
    void OnEnable() override;

private:
    std::vector<Vector2> MeshUV() const;
};

}  // namespace ak
