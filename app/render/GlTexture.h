#pragma once
// An RGBA texture with mipmaps, read from a PNG (or JPEG) file with stb_image or uploaded from
// pixels drawn in memory; empty when the file is missing or the pixels are.

#include <string>

#include "app/render/Gl.h"
#include "engine/render/TextureImage.h"

namespace ak {

// Materials repeat; interface pictures clamp, so filtering at one edge takes nothing of the other.
enum class TextureWrap { Repeat, Clamp };

class GlTexture {
public:
    explicit GlTexture(const std::string& path, TextureWrap wrap = TextureWrap::Repeat);
    explicit GlTexture(const TextureImage& image, TextureWrap wrap = TextureWrap::Repeat);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    bool loaded() const { return id_ != 0; }
    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Upload(int width, int height, const unsigned char* pixels, TextureWrap wrap);

    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace ak
