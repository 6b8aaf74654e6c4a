#pragma once
// Draws the mesh of its object's MeshFilter. Without one it covers only its object's position.

#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

namespace ak {

class MeshRenderer : public Renderer {
public:
    // The mesh's own bounds carried through the object's world pose.
    Bounds bounds() const override;

    static void Describe(TypeInfo<MeshRenderer>& t) { t.Base<Renderer>(); }
};

}  // namespace ak
