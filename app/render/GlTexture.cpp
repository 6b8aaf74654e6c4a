#include "app/render/GlTexture.h"

#include <stb_image.h>

namespace ak {

GlTexture::GlTexture(const std::string& path) {
    int channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &width_, &height_, &channels, 4);
    if (!pixels) return;
    Upload(pixels);
    stbi_image_free(pixels);
}

GlTexture::GlTexture(const TextureImage& image) : width_(image.width), height_(image.height) {
    const std::size_t bytes = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    if (width_ <= 0 || height_ <= 0 || image.rgba.size() < bytes) return;
    Upload(image.rgba.data());
}

void GlTexture::Upload(const unsigned char* rgba) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

GlTexture::~GlTexture() {
    if (id_) glDeleteTextures(1, &id_);
}

}  // namespace ak
