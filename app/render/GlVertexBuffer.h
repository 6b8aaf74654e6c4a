#pragma once
// A vertex array with one buffer of interleaved float attributes, drawn as triangles or lines.
// Static meshes upload once; streamed geometry (lines, particles) re-uploads every frame.

#include <cstddef>
#include <initializer_list>
#include <span>

#include "app/render/Gl.h"

namespace ak {

class GlVertexBuffer {
public:
    // The float count of each attribute, in order (e.g. {3, 2} for position and uv).
    explicit GlVertexBuffer(std::initializer_list<int> attributes);
    ~GlVertexBuffer();
    GlVertexBuffer(const GlVertexBuffer&) = delete;
    GlVertexBuffer& operator=(const GlVertexBuffer&) = delete;

    template <class V>
    void Upload(std::span<const V> vertices) {
        static_assert(sizeof(V) % sizeof(float) == 0, "vertices are made of floats");
        Upload(vertices.data(), vertices.size() * sizeof(V), vertices.size());
    }
    void Draw(GLenum mode) const;
    std::size_t count() const { return count_; }

private:
    void Upload(const void* data, std::size_t bytes, std::size_t count);

    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    std::size_t count_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace ak
