/*
 * Draws shapes, noise and text into an RGBA byte picture held in image_. The fill methods turn
 * their float rectangle into a clipped pixel range with Clip and pass the chosen pixels to Blend,
 * which mixes the colour over what is there, so later calls cover earlier ones. Clear and SetAlpha
 * write bytes directly instead, because blending can never lower a pixel's alpha. Text goes
 * through FontQuads and then Rect.
 */
#include "engine/render/texture/PaintCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <stb/stb_easy_font.h>

namespace ak {
namespace {

// Clamps before rounding, so colours outside 0..1 saturate instead of wrapping; 0.5 becomes 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

struct Span {
    int x0, y0, x1, y1;
};

// Rounds outwards, so a partly covered pixel counts as covered: x 2.3 with w 1.5 gives columns 2
// and 3. A rectangle wholly outside yields an end at or before its start, and the callers' loops
// then do nothing.
Span Clip(float x, float y, float w, float h, int width, int height) {
    return {std::max(0, static_cast<int>(std::floor(x))), std::max(0, static_cast<int>(std::floor(y))),
            std::min(width, static_cast<int>(std::ceil(x + w))), std::min(height, static_cast<int>(std::ceil(y + h)))};
}

// The font's quads: four vertices of 16 bytes each, x and y first.
std::vector<float> FontQuads(std::string_view text) {
    std::string copy(text);
    // Each glyph is at most a dozen quads of 64 bytes; the font drops quads that do not fit.
    std::vector<char> buffer(copy.size() * 1024 + 64);
    const int quads = stb_easy_font_print(0, 0, copy.data(), nullptr, buffer.data(), static_cast<int>(buffer.size()));
    std::vector<float> out(static_cast<std::size_t>(quads) * 4);
    for (int q = 0; q < quads; ++q) {
        // Vertices 0 and 2 are opposite corners, enough for an axis-aligned rectangle; each quad
        // becomes left, top, right, bottom.
        float v0[2], v2[2];
        std::memcpy(v0, buffer.data() + (q * 4 + 0) * 16, sizeof v0);
        std::memcpy(v2, buffer.data() + (q * 4 + 2) * 16, sizeof v2);
        out[static_cast<std::size_t>(q) * 4 + 0] = v0[0];
        out[static_cast<std::size_t>(q) * 4 + 1] = v0[1];
        out[static_cast<std::size_t>(q) * 4 + 2] = v2[0];
        out[static_cast<std::size_t>(q) * 4 + 3] = v2[1];
    }
    return out;
}

}  // namespace

PaintCanvas::PaintCanvas(int width, int height, const Color& background) {
    image_.width = width;
    image_.height = height;
    image_.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Painted opaque first and given its alpha afterwards: Blend returns early for alpha 0, which
    // would lose the colour of a transparent background.
    Rect(0, 0, static_cast<float>(width), static_cast<float>(height), Color{background.r, background.g, background.b, 1.0f});
    for (std::size_t i = 3; i < image_.rgba.size(); i += 4) image_.rgba[i] = Byte(background.a);
}

void PaintCanvas::Blend(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    std::uint8_t* p = &image_.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) + static_cast<std::size_t>(x)) * 4];
    // Straight (not premultiplied) alpha, "over" the pixel already there.
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    // Half-transparent white over opaque black: a 0.5, below 0.5, out 1, so the colour is 0.5,
    // stored as 128, and the pixel stays opaque.
    const float below = p[3] / 255.0f * (1 - a);
    const float out = a + below;
    // Both colours are fully transparent here, and the divisions below need a non-zero out.
    if (out <= 0.0f) return;
    p[0] = Byte((c.r * a + p[0] / 255.0f * below) / out);
    p[1] = Byte((c.g * a + p[1] / 255.0f * below) / out);
    p[2] = Byte((c.b * a + p[2] / 255.0f * below) / out);
    p[3] = Byte(out);
}

void PaintCanvas::Clear(float x, float y, float w, float h) {
    const Span s = Clip(x, y, w, h, image_.width, image_.height);
    for (int py = s.y0; py < s.y1; ++py) {
        for (int px = s.x0; px < s.x1; ++px) {
            std::fill_n(&image_.rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(image_.width) + static_cast<std::size_t>(px)) * 4], 4, std::uint8_t{0});
        }
    }
}

void PaintCanvas::Rect(float x, float y, float w, float h, const Color& color) {
    const Span s = Clip(x, y, w, h, image_.width, image_.height);
    for (int py = s.y0; py < s.y1; ++py) {
        for (int px = s.x0; px < s.x1; ++px) Blend(px, py, color);
    }
}

void PaintCanvas::SetAlpha(float x, float y, float w, float h, float alpha) {
    const Span s = Clip(x, y, w, h, image_.width, image_.height);
    for (int py = s.y0; py < s.y1; ++py) {
        for (int px = s.x0; px < s.x1; ++px) {
            image_.rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(image_.width) + static_cast<std::size_t>(px)) * 4 + 3] = Byte(alpha);
        }
    }
}

void PaintCanvas::Gradient(float x, float y, float w, float h, const Color& top, const Color& bottom) {
    const Span s = Clip(x, y, w, h, image_.width, image_.height);
    for (int py = s.y0; py < s.y1; ++py) {
        // Measured from the unclipped y, so a rectangle partly off the picture keeps its slope;
        // with y 0 and h 5 the third row gets t 0.5. The clamp covers a fractional y, whose first
        // row starts above it, and an h of 1 or less takes the top colour.
        const float t = h > 1 ? std::clamp((static_cast<float>(py) - y) / (h - 1), 0.0f, 1.0f) : 0.0f;
        const Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                      top.a + (bottom.a - top.a) * t};
        for (int px = s.x0; px < s.x1; ++px) Blend(px, py, c);
    }
}

void PaintCanvas::Disc(float cx, float cy, float radius, const Color& color) { Ring(cx, cy, 0.0f, radius, color); }

void PaintCanvas::Ring(float cx, float cy, float inner, float outer, const Color& color) {
    const Span s = Clip(cx - outer, cy - outer, outer * 2, outer * 2, image_.width, image_.height);
    for (int py = s.y0; py < s.y1; ++py) {
        for (int px = s.x0; px < s.x1; ++px) {
            // Distance is taken from the pixel's centre and both radii are inclusive, so an inner
            // radius of 0 gives a full disc.
            const float d = std::hypot(static_cast<float>(px) + 0.5f - cx, static_cast<float>(py) + 0.5f - cy);
            if (d >= inner && d <= outer) Blend(px, py, color);
        }
    }
}

void PaintCanvas::Line(float x0, float y0, float x1, float y1, float width, const Color& color) {
    const float r = width * 0.5f;
    const Span s = Clip(std::min(x0, x1) - r, std::min(y0, y1) - r, std::abs(x1 - x0) + width, std::abs(y1 - y0) + width,
                        image_.width, image_.height);
    const float dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
    for (int py = s.y0; py < s.y1; ++py) {
        for (int px = s.x0; px < s.x1; ++px) {
            const float qx = static_cast<float>(px) + 0.5f - x0, qy = static_cast<float>(py) + 0.5f - y0;
            // t is the nearest point along the stroke, clamped to its ends, which rounds them.
            // From (0, 0) to (10, 0) with width 4, pixel (11, 0) clamps to t 1, lies about 1.58
            // from the end and is painted. Equal end points give a dot.
            const float t = length2 > 0 ? std::clamp((qx * dx + qy * dy) / length2, 0.0f, 1.0f) : 0.0f;
            if (std::hypot(qx - t * dx, qy - t * dy) <= r) Blend(px, py, color);
        }
    }
}

void PaintCanvas::Grain(float x, float y, float w, float h, float amount, std::uint32_t seed) {
    const Span s = Clip(x, y, w, h, image_.width, image_.height);
    for (int py = s.y0; py < s.y1; ++py) {
        for (int px = s.x0; px < s.x1; ++px) {
            std::uint32_t k = static_cast<std::uint32_t>(px) * 73856093u ^ static_cast<std::uint32_t>(py) * 19349663u ^ seed * 83492791u;
            k ^= k >> 13;
            k *= 0x5bd1e995u;
            k ^= k >> 15;
            const float v = static_cast<float>(k & 0xffffu) / 65535.0f * 2.0f - 1.0f;
            // The sign of v picks white or black and its size the opacity: v -0.5 with amount 0.1
            // lays 5 % black over the pixel.
            const float shade = v > 0 ? 1.0f : 0.0f;
            Blend(px, py, Color{shade, shade, shade, std::abs(v) * amount});
        }
    }
}

void PaintCanvas::Text(float x, float y, float scale, std::string_view text, const Color& color) {
    const std::vector<float> quads = FontQuads(text);
    for (std::size_t q = 0; q + 3 < quads.size(); q += 4) {
        Rect(x + quads[q] * scale, y + quads[q + 1] * scale, (quads[q + 2] - quads[q]) * scale,
             (quads[q + 3] - quads[q + 1]) * scale, color);
    }
}

float PaintCanvas::TextWidth(std::string_view text, float scale) {
    std::string copy(text);
    return static_cast<float>(stb_easy_font_width(copy.data())) * scale;
}

void PaintCanvas::TextCentred(float cx, float cy, float scale, std::string_view text, const Color& color) {
    // Half of the 7-unit height is 3.5: scale 2 around cy 48 starts at y 41. This centres one
    // line; further lines hang below it.
    Text(cx - TextWidth(text, scale) * 0.5f, cy - 3.5f * scale, scale, text, color);
}

}  // namespace ak
