#pragma once
// An RGBA texture with mipmaps, repeating: read from a PNG (or JPEG) file with stb_image, or
// uploaded from pixels drawn by code. Empty when the file is missing or the image is empty.

#include <string>

#include "app/render/Gl.h"
#include "engine/render/TextureImage.h"

namespace ak {

class GlTexture {
public:
    explicit GlTexture(const std::string& path);
    explicit GlTexture(const TextureImage& image);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    bool loaded() const { return id_ != 0; }
    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Upload(const unsigned char* rgba);

    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace ak
