/*
 * Turns an image file or pixels in memory into a mipmapped 2D texture. Both constructors check
 * their input and then share Upload; when the check fails, id_ stays 0 and loaded() reports false.
 */
#include "app/render/GlTexture.h"

#include <stb_image.h>

namespace ak {

GlTexture::GlTexture(const std::string& path, TextureWrap wrap) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb_image expand every file to RGBA, the layout Upload expects, whatever
    // channels the file has.
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) return;
    Upload(w, h, pixels, wrap);
    stbi_image_free(pixels);
}

GlTexture::GlTexture(const TextureImage& image, TextureWrap wrap) {
    // Widening before multiplying keeps large sizes from overflowing int. A 2 x 2 image needs at
    // least 16 bytes; extra bytes are ignored.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) return;
    Upload(image.width, image.height, image.rgba.data(), wrap);
}

void GlTexture::Upload(int width, int height, const unsigned char* pixels, TextureWrap wrap) {
    width_ = width;
    height_ = height;
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The minifying filter below reads mip levels, so without this chain the texture would be
    // incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    // One mip level, filtered: blending two levels doubles a software renderer's texel fetches
    // for a difference nobody sees at this resolution.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    const GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

GlTexture::~GlTexture() {
    if (id_) glDeleteTextures(1, &id_);
}

}  // namespace ak
