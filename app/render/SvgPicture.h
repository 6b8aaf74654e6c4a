#pragma once
// A vector picture read and parsed once with librsvg, rasterised with cairo at any pixel size.
// A file that cannot be read or parsed gives a picture that is not ok(), whose error() names
// the file and what is wrong; it rasterises to nothing.

#include <string>

#include "engine/render/TextureImage.h"

using RsvgHandle = struct _RsvgHandle;

namespace ak {

class SvgPicture {
public:
    explicit SvgPicture(const std::string& path);
    ~SvgPicture();
    SvgPicture(const SvgPicture&) = delete;
    SvgPicture& operator=(const SvgPicture&) = delete;

    bool ok() const { return handle_ != nullptr; }
    const std::string& error() const { return error_; }
    // The size the file declares (its width and height), in pixels.
    float width() const { return width_; }
    float height() const { return height_; }

    // Straight-alpha RGBA, rows from the top, the picture stretched over width × height (the
    // drawing stretches it to its rectangle the same way). Fully transparent pixels take the
    // colour of a visible neighbour, so filtering at the edges blends no black in.
    TextureImage Render(int width, int height) const;

private:
    RsvgHandle* handle_ = nullptr;
    std::string error_;
    float width_ = 0.0f;
    float height_ = 0.0f;
};

}  // namespace ak
