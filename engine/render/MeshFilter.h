#pragma once
// Holds the mesh its object's MeshRenderer draws.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"

namespace ak {

class MeshFilter : public Component {
public:
    Mesh mesh;  // serialized

    static void Describe(TypeInfo<MeshFilter>& t) { t.Field("mesh", &MeshFilter::mesh); }
};

}  // namespace ak
