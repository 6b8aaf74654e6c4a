#pragma once
// Draws the mesh of its object's MeshFilter. Without one it covers only its object's position.

#include <cstdint>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

namespace ak {

class MeshFilter;

class MeshRenderer : public Renderer {
public:
    // The mesh's own bounds carried through the object's world pose.
    Bounds bounds() const override;

    static void Describe(TypeInfo<MeshRenderer>& t) { t.Base<Renderer>(); }

private:
    // Found again only when the object's components change.
    const MeshFilter* Filter() const;

    // Visibility asks every frame and most of a town stands still: the world box is kept until
    // the pose version or the mesh's box changes.
    mutable const MeshFilter* filter_ = nullptr;
    mutable std::uint32_t componentsVersion_ = 0;
    mutable bool filterRead_ = false;
    mutable Bounds local_;
    mutable Bounds world_;
    mutable std::uint32_t poseVersion_ = 0;
    mutable bool cached_ = false;
};

}  // namespace ak
