/*
 * Creates a framebuffer with its textures, binds it for drawing and copies depth between targets.
 * The object owns its GL names and frees them when destroyed, so a GL context must be current for
 * its whole life.
 */
#include "app/render/RenderTarget.h"

#include "engine/core/Log.h"

namespace ak {

namespace {

// A linearly filtered, edge-clamped texture of the target's size, attached to the bound framebuffer.
GLuint AttachedTexture(int width, int height, GLint internalFormat, GLenum format, GLenum type, GLenum attachment) {
    // The null data only reserves storage. The texture is still bound on return, which lets the
    // constructor go on setting its parameters.
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, id, 0);
    return id;
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, bool withColor) : width_(width), height_(height) {
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    depth_ = AttachedTexture(width, height, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_FLOAT, GL_DEPTH_ATTACHMENT);
    // Read through a shadow sampler: comparisons, not depths.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // This acts on the depth texture left bound above, so it must come before the colour texture
    // is made. A lookup passes where the reference depth is less than or equal to the stored one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    if (withColor) {
        color_ = AttachedTexture(width, height, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_COLOR_ATTACHMENT0);
    } else {
        // Without a colour attachment, draw and read buffers must be off, or some GL versions call
        // the framebuffer incomplete.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }
    // An incomplete target is only logged; the object still exists with its names.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("render: an offscreen target of ", width, "x", height, " is not complete");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTarget::~RenderTarget() {
    if (color_) glDeleteTextures(1, &color_);
    glDeleteTextures(1, &depth_);
    glDeleteFramebuffers(1, &fbo_);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
}

void RenderTarget::CopyDepthFrom(const RenderTarget& source) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    // GL allows depth to be blitted only with nearest filtering and between matching formats,
    // which holds because every target uses the same 24-bit depth format.
    glBlitFramebuffer(0, 0, source.width_, source.height_, 0, 0, width_, height_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    // Replaces the separate read and draw bindings with this target for both.
    Bind();
}

}  // namespace ak
