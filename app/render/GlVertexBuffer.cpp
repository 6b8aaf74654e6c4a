/*
 * Describes a float vertex layout once in a vertex array, then lets the vertices be replaced and
 * drawn without indices. Upload sets the count that Draw uses, so nothing is drawn before the
 * first upload.
 */
#include "app/render/GlVertexBuffer.h"

#include <cstdint>

namespace ak {

GlVertexBuffer::GlVertexBuffer(std::initializer_list<int> attributes) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    int stride = 0;
    // The stride must be complete before any pointer is set: {3, 2} gives 5 floats, 20 bytes, with
    // the attributes at offsets 0 and 12.
    for (int n : attributes) stride += n;
    GLuint index = 0;
    std::uintptr_t offset = 0;
    for (int n : attributes) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, n, GL_FLOAT, GL_FALSE, stride * static_cast<GLsizei>(sizeof(float)),
                              reinterpret_cast<const void*>(offset));
        offset += static_cast<std::uintptr_t>(n) * sizeof(float);
        ++index;
    }
    glBindVertexArray(0);
}

GlVertexBuffer::~GlVertexBuffer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlVertexBuffer::Upload(const void* data, std::size_t bytes, std::size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Storage only grows. Smaller data overwrites the front, and the stale tail is not drawn
    // because count_ shrinks with the upload.
    if (bytes > capacity_) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_DYNAMIC_DRAW);
        capacity_ = bytes;
    } else if (bytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
    }
    count_ = count;
}

void GlVertexBuffer::Draw(GLenum mode) const {
    if (count_ == 0) return;
    glBindVertexArray(vao_);
    glDrawArrays(mode, 0, static_cast<GLsizei>(count_));
}

}  // namespace ak
