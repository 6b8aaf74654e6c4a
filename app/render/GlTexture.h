#pragma once
// An RGBA texture read from a PNG (or JPEG) file with stb_image; empty when the file is missing.

#include <string>

#include "app/render/Gl.h"

namespace ak {

class GlTexture {
public:
    explicit GlTexture(const std::string& path);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    bool loaded() const { return id_ != 0; }
    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace ak
