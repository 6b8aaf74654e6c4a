#pragma once
// An offscreen framebuffer: a depth texture that can be sampled with comparison (the sun's
// shadow map), optionally with a colour texture (the side mirror's view).

#include "app/render/Gl.h"

namespace ak {

class RenderTarget {
public:
    RenderTarget(int width, int height, bool withColor);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Binds it and sets the viewport to it.
    void Bind() const;
    // Its depth becomes `source`'s (the same size); leaves it bound.
    void CopyDepthFrom(const RenderTarget& source) const;
    GLuint depth() const { return depth_; }
    GLuint color() const { return color_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint fbo_ = 0;
    GLuint depth_ = 0;
    GLuint color_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace ak
