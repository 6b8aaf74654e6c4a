#pragma once
// A picture drawn by code: RGBA pixels, rows from the top, coordinates in pixels with (0, 0) the
// top-left corner. Shapes are filled with hard edges except where said; drawing outside the
// picture is clipped. Text uses a small built-in stroke font (printable ASCII), `scale` pixels
// per font unit, about 7 units high.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/TextureImage.h"

namespace ak {

class PaintCanvas {
public:
    PaintCanvas(int width, int height, const Color& background = Color::White());

    int width() const { return image_.width; }
    int height() const { return image_.height; }

    void Rect(float x, float y, float w, float h, const Color& color);
    // Makes the rectangle fully transparent.
    void Clear(float x, float y, float w, float h);
    // Sets the alpha of every pixel of the rectangle, keeping its colour (a lamp's emission
    // mask: the renderer lights a lamp only where its texture's alpha is).
    void SetAlpha(float x, float y, float w, float h, float alpha);
    // Top colour to bottom colour.
    void Gradient(float x, float y, float w, float h, const Color& top, const Color& bottom);
    void Disc(float cx, float cy, float radius, const Color& color);
    void Ring(float cx, float cy, float inner, float outer, const Color& color);
    // A stroke of `width` from one point to the other, with round ends.
    void Line(float x0, float y0, float x1, float y1, float width, const Color& color);
    // Darkens or lightens every pixel of the rectangle by up to `amount` (0..1), from a hash of
    // the pixel and `seed`, so the grain is the same every run.
    void Grain(float x, float y, float w, float h, float amount, std::uint32_t seed);
    void Text(float x, float y, float scale, std::string_view text, const Color& color);
    // Text whose box is centred on (cx, cy).
    void TextCentred(float cx, float cy, float scale, std::string_view text, const Color& color);
    static float TextWidth(std::string_view text, float scale);

    std::shared_ptr<const TextureImage> Image() const { return std::make_shared<TextureImage>(image_); }

private:
    void Blend(int x, int y, const Color& color);

    TextureImage image_;
};

}  // namespace ak
