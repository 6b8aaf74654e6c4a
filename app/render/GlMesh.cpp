/*
 * Copies a mesh's separate attribute arrays into one interleaved vertex buffer at construction,
 * then draws index ranges of it instanced. The constructor records the vertex layout in the vertex
 * array once; Draw adds just the instance pointers, since buffer and first copy can change with
 * each call. Attributes 0 to 3 advance per vertex, 4 to 8 per copy. Construction, drawing and
 * destruction need the OpenGL context to be current.
 */
#include "app/render/GlMesh.h"

#include <cstdint>

#include "app/render/MeshVertex.h"

namespace ak {
namespace {

constexpr GLuint INSTANCE_ATTRIBUTE = 4;  // four columns of the model matrix, then the colour

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes)); }

// The positions set the vertex count. Where normals, uvs or colours are shorter or absent, the
// vertex keeps MeshVertex's own initial values.
std::vector<MeshVertex> Interleave(const MeshData& data) {
    std::vector<MeshVertex> out(data.positions.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i].position = data.positions[i];
        if (i < data.normals.size()) out[i].normal = data.normals[i];
        if (i < data.uvs.size()) out[i].uv = data.uvs[i];
        if (i < data.colors.size()) out[i].color = data.colors[i];
    }
    return out;
}

}  // namespace

GlMesh::GlMesh(const MeshData& data) : subMeshes_(data.subMeshes) {
    // A mesh without sub-meshes gets one spanning all its indices, so callers that walk
    // subMeshes() still have a range to draw.
    if (subMeshes_.empty()) subMeshes_.push_back({0, static_cast<std::uint32_t>(data.indices.size()), 0});
    const std::vector<MeshVertex> vertices = Interleave(data);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array stores this binding, so it has to be made while vao_ is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto attribute = [](GLuint index, GLint floats, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offset));
    };
    attribute(0, 3, offsetof(MeshVertex, position));
    attribute(1, 3, offsetof(MeshVertex, normal));
    attribute(2, 2, offsetof(MeshVertex, uv));
    attribute(3, 4, offsetof(MeshVertex, color));
    // A divisor of 1 moves these attributes on once per copy instead of per vertex. Their pointers
    // wait for Draw, which knows the instance buffer.
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(INSTANCE_ATTRIBUTE + i);
        glVertexAttribDivisor(INSTANCE_ATTRIBUTE + i, 1);
    }
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &ebo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlMesh::Draw(const SubMesh& part, GLuint instanceBuffer, std::size_t firstInstance, std::size_t count) const {
    if (count == 0 || part.indexCount == 0) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // The first copy is chosen by shifting the pointers: copy 10 starts at 10 *
    // sizeof(InstanceData), and column 2 of its matrix lies 2 * sizeof(Vector4) past the matrix's
    // start.
    const std::size_t base = firstInstance * sizeof(InstanceData);
    for (GLuint i = 0; i < 4; ++i) {
        glVertexAttribPointer(INSTANCE_ATTRIBUTE + i, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              Offset(base + offsetof(InstanceData, model) + i * sizeof(Vector4)));
    }
    glVertexAttribPointer(INSTANCE_ATTRIBUTE + 4, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          Offset(base + offsetof(InstanceData, color)));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                            Offset(part.firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(count));
}

}  // namespace ak
