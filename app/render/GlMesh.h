#pragma once
// A mesh on the GPU: one interleaved vertex buffer and one index buffer in a vertex array, with
// the sub-mesh ranges of its MeshData. Drawn instanced: the per-copy model matrix and colour
// come from an instance buffer the caller fills, pointed at per draw (OpenGL 3.3 has no base
// instance), so any number of copies of a mesh is one draw call.

#include <cstddef>
#include <vector>

#include "app/render/Gl.h"
#include "engine/render/MeshData.h"

namespace ak {

class GlMesh {
public:
    explicit GlMesh(const MeshData& data);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    const std::vector<SubMesh>& subMeshes() const { return subMeshes_; }
    // `instanceBuffer` holds InstanceData; `firstInstance` and `count` pick the copies.
    void Draw(const SubMesh& part, GLuint instanceBuffer, std::size_t firstInstance, std::size_t count) const;

private:
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ebo_ = 0;
    std::vector<SubMesh> subMeshes_;
};

}  // namespace ak
