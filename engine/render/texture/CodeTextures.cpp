/*
 * Paints the game's built-in textures in code on PaintCanvas and adds them by name to a
 * TextureAssets. The liveries, rims, lamp, road, building, dashboard and tread images come from
 * fixed numbers and are painted once per process, then shared. Road signs come from signs.json,
 * which is read again on each PaintAll, after the fixed set has been added. Painters work in
 * pixels with row 0 at the top, and later strokes cover earlier ones, so the order of calls within
 * a painter matters.
 */
#include "engine/render/texture/CodeTextures.h"

#include <cmath>
#include <numbers>

#include "engine/render/AssetFile.h"
#include "engine/render/TextureAssets.h"
#include "engine/render/texture/PaintCanvas.h"

namespace ak {
namespace {

using detail::AssetFileError;
using detail::Floats;
using nlohmann::json;

constexpr float PI = std::numbers::pi_v<float>;

Color Rgb(float r, float g, float b, float a = 1.0f) { return {r, g, b, a}; }
// Scales the colour and leaves alpha alone, so a darker shade is no more see-through.
Color Shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Besides the drawing, the pattern decides which colour the title is written in.
enum class Pattern { Stripes, Swoosh, Split, Waves };

struct Livery {
    Color base, first, second;
    Pattern pattern;
    const char* title;
};

// Twelve liveries the garage pages through by index; names are the operators painted on them.
const Livery LIVERIES[CodeTextures::LIVERY_COUNT] = {
    {Rgb(0.95f, 0.95f, 0.93f), Rgb(0.85f, 0.1f, 0.1f), Rgb(0.1f, 0.2f, 0.6f), Pattern::Swoosh, "ANTARKOTA"},
    {Rgb(0.1f, 0.35f, 0.75f), Rgb(1.0f, 0.85f, 0.1f), Rgb(1, 1, 1), Pattern::Stripes, "NUSA TRANS"},
    {Rgb(0.9f, 0.15f, 0.12f), Rgb(1, 1, 1), Rgb(0.2f, 0.2f, 0.2f), Pattern::Split, "MERAH PUTIH"},
    {Rgb(0.15f, 0.55f, 0.25f), Rgb(0.95f, 0.8f, 0.2f), Rgb(1, 1, 1), Pattern::Waves, "HIJAU ALAM"},
    {Rgb(1.0f, 0.75f, 0.1f), Rgb(0.1f, 0.1f, 0.1f), Rgb(0.8f, 0.1f, 0.1f), Pattern::Swoosh, "SURYA"},
    {Rgb(0.2f, 0.2f, 0.22f), Rgb(0.95f, 0.5f, 0.05f), Rgb(0.9f, 0.9f, 0.9f), Pattern::Stripes, "MALAM"},
    {Rgb(0.55f, 0.15f, 0.6f), Rgb(1.0f, 0.6f, 0.8f), Rgb(1, 1, 1), Pattern::Waves, "PELANGI"},
    {Rgb(0.95f, 0.95f, 0.95f), Rgb(0.1f, 0.6f, 0.3f), Rgb(0.95f, 0.7f, 0.1f), Pattern::Split, "BAHARI"},
    {Rgb(0.05f, 0.5f, 0.65f), Rgb(1, 1, 1), Rgb(0.1f, 0.2f, 0.4f), Pattern::Swoosh, "SAMUDRA"},
    {Rgb(0.6f, 0.05f, 0.1f), Rgb(0.95f, 0.75f, 0.3f), Rgb(0.1f, 0.1f, 0.1f), Pattern::Stripes, "KENCANA"},
    {Rgb(0.9f, 0.45f, 0.1f), Rgb(0.2f, 0.1f, 0.05f), Rgb(1, 1, 1), Pattern::Waves, "MERAPI"},
    {Rgb(0.75f, 0.78f, 0.82f), Rgb(0.1f, 0.25f, 0.55f), Rgb(0.85f, 0.1f, 0.15f), Pattern::Split, "RAJAWALI"},
};

constexpr float GLASS_BAND = 36.0f;   // rows of the livery texture that are glass
// Of the 256 rows, 0 to 36 are glass, 36 to 41 a dark strip and the remaining 215 the body; the
// patterns are placed as fractions of those 215.
constexpr float BODY_TOP = 41.0f;     // first row of the livery proper

// Tinted side glass with pillars every 64 px in u 0..0.875; the last eighth is the clear
// windscreen glass (mostly see-through: the glass material blends by this alpha).
void GlassBand(PaintCanvas& c) {
    c.Clear(0, 0, 512, GLASS_BAND);
    // 448 of 512 px is the 0.875 of u given to the side windows.
    c.Gradient(0, 0, 448, GLASS_BAND, Rgb(0.32f, 0.42f, 0.5f, 0.8f), Rgb(0.08f, 0.12f, 0.16f, 0.9f));
    c.Line(0, 6, 448, 2, 3, Rgb(1, 1, 1, 0.25f));
    for (float x = 0; x <= 448; x += 64) c.Rect(x - 2, 0, 4, GLASS_BAND, Rgb(0.05f, 0.05f, 0.06f));
    // Comes after the pillars, so it goes over the half of the last one (446 to 450) that reaches
    // into the windscreen part.
    c.Gradient(448, 0, 64, GLASS_BAND, Rgb(0.55f, 0.65f, 0.72f, 0.3f), Rgb(0.35f, 0.45f, 0.5f, 0.25f));
    c.Rect(0, GLASS_BAND, 512, BODY_TOP - GLASS_BAND, Rgb(0.1f, 0.1f, 0.1f));
}

// Draws the sine as 128 short lines, each starting where the one before ended. A whole number of
// periods gives the same height at x = 0 and x = 512, so the wave joins up where the texture
// wraps.
void Wave(PaintCanvas& c, float y, float amplitude, float periods, float width, const Color& color) {
    for (float x = 0; x < 512; x += 4) {
        const auto at = [&](float px) { return y + amplitude * std::sin(px / 512.0f * periods * 2 * PI); };
        c.Line(x, at(x), x + 4, at(x + 4), width, color);
    }
}

void PaintLivery(PaintCanvas& c, const Livery& l) {
    const float h = 256.0f - BODY_TOP;
    c.Gradient(0, BODY_TOP, 512, h, l.base, Shade(l.base, 0.85f));
    switch (l.pattern) {
    case Pattern::Stripes:
        // The wide stripe covers rows 137.75 to 155.75 and the narrow one starts at 161.75,
        // leaving 6 rows of base colour between them.
        c.Rect(0, BODY_TOP + h * 0.45f, 512, 18, l.first);
        c.Rect(0, BODY_TOP + h * 0.45f + 24, 512, 8, l.second);
        break;
    case Pattern::Swoosh:
        // Three slanted bands, each climbing 80 rows from left to right and thinner than the one
        // above: 14, 10, then 6 px. The middle one takes the second colour.
        for (int i = 0; i < 3; ++i) {
            const float y = BODY_TOP + h * (0.35f + 0.12f * static_cast<float>(i));
            c.Line(0, y + 50, 512, y - 30, 14.0f - 4.0f * static_cast<float>(i), i == 1 ? l.second : l.first);
        }
        break;
    case Pattern::Split:
        // 0.55 and 0.45 of the height add up to the whole, so the lower colour reaches row 256
        // exactly. The 6 px trim sits just above the join.
        c.Rect(0, BODY_TOP + h * 0.55f, 512, h * 0.45f, l.first);
        c.Rect(0, BODY_TOP + h * 0.55f - 6, 512, 6, l.second);
        break;
    case Pattern::Waves:
        Wave(c, BODY_TOP + h * 0.45f, 14, 2, 12, l.first);
        Wave(c, BODY_TOP + h * 0.6f, 10, 3, 6, l.second);
        break;
    }
    // A darker skirt over the last 16 rows, painted after the pattern so that it covers the lower
    // part of a Split too.
    c.Rect(0, 256 - 16, 512, 16, Shade(l.base, 0.5f));
    // The title is centred near row 213. In a Split that lies inside the area filled with `first`,
    // where lettering in the same colour would vanish.
    const Color ink = l.pattern == Pattern::Split ? l.second : l.first;
    c.TextCentred(256, BODY_TOP + h * 0.8f, 3.0f, l.title, ink);
    GlassBand(c);
}

// Paints one wheel inside a 128 px cell: the largest radius, 62, leaves a 2 px margin to the
// neighbouring cells. Even styles are steel and odd ones chrome; styles 0 to 3 get 4 to 7 round
// holes that shrink from 7 to 5.5 px, and 4 to 7 get 8 to 11 bars.
void PaintRim(PaintCanvas& c, float cx, float cy, int style) {
    const Color steel = Rgb(0.78f, 0.8f, 0.82f), dark = Rgb(0.15f, 0.15f, 0.16f), chrome = Rgb(0.93f, 0.94f, 0.96f);
    const Color face = style % 2 == 0 ? steel : chrome;
    c.Disc(cx, cy, 62, Rgb(0.08f, 0.08f, 0.08f));
    c.Disc(cx, cy, 50, face);
    c.Ring(cx, cy, 47, 50, Shade(face, 0.7f));
    const int spokes = 4 + style;
    for (int i = 0; i < spokes; ++i) {
        const float a = 2 * PI * static_cast<float>(i) / static_cast<float>(spokes);
        if (style < 4) {
            c.Disc(cx + 32 * std::cos(a), cy + 32 * std::sin(a), 7.0f - 0.5f * static_cast<float>(style), dark);
        } else {
            c.Line(cx + 14 * std::cos(a), cy + 14 * std::sin(a), cx + 44 * std::cos(a), cy + 44 * std::sin(a), 6, dark);
        }
    }
    // The hub goes on after the bars and covers their inner ends, which start at its radius of 14.
    // The bolts follow, since the hub would hide them.
    c.Disc(cx, cy, 14, Shade(face, 0.8f));
    for (int i = 0; i < 8; ++i) {
        const float a = 2 * PI * static_cast<float>(i) / 8.0f;
        c.Disc(cx + 9 * std::cos(a), cy + 9 * std::sin(a), 1.8f, dark);
    }
}

std::shared_ptr<const TextureImage> Rims() {
    PaintCanvas c(512, 256, Rgb(0.08f, 0.08f, 0.08f));
    // Four columns by two rows. Style 5 has column 5 % 4 = 1 and row 5 / 4 = 1 in whole numbers,
    // so its centre is (192, 192).
    for (int i = 0; i < 8; ++i) PaintRim(c, 64.0f + 128.0f * static_cast<float>(i % 4), 64.0f + 128.0f * static_cast<float>(i / 4), i);
    return c.Image();
}

std::shared_ptr<const TextureImage> Lamp() {
    PaintCanvas c(64, 128, Rgb(0.75f, 0.75f, 0.72f));
    // The unlit lamp fills rows 0 to 56 and the lit one 72 to 128. The plain rows between them
    // belong to the dark part, which is why alpha is zeroed down to 72.
    c.Gradient(0, 0, 64, 56, Rgb(0.82f, 0.82f, 0.8f), Rgb(0.6f, 0.6f, 0.58f));
    c.Gradient(0, 72, 64, 56, Rgb(1, 1, 0.95f), Rgb(1, 0.95f, 0.8f));
    c.Disc(32, 100, 18, Rgb(1, 1, 1));
    // Only the lit half glows.
    c.SetAlpha(0, 0, 64, 72, 0.0f);
    return c.Image();
}

// The road runs along v: one texture covers 10 m across and 20 m along.
std::shared_ptr<const TextureImage> Road() {
    PaintCanvas c(256, 512, Rgb(0.24f, 0.24f, 0.26f));
    // Grain goes on before the lines, so it roughens the asphalt and not the paint.
    c.Grain(0, 0, 256, 512, 0.12f, 7);
    const Color paint = Rgb(0.95f, 0.95f, 0.92f);
    // At 256 px for 10 m the 5 px edge lines are about 0.2 m wide.
    c.Rect(8, 0, 5, 512, paint);
    c.Rect(243, 0, 5, 512, paint);
    // 512 px for 20 m makes each dash 2.5 m long in a 5 m step. Starting 32 px in leaves half a
    // gap at either end, so the dashes keep their spacing where the texture repeats.
    for (float y = 0; y < 512; y += 128) c.Rect(126, y + 32, 5, 64, paint);
    return c.Image();
}

std::shared_ptr<const TextureImage> Zebra() {
    PaintCanvas c(256, 256, Rgb(0.24f, 0.24f, 0.26f));
    c.Grain(0, 0, 256, 256, 0.12f, 11);
    // Bars of 18 px with gaps of 14. The last one ends at 250, and the 6 px after it plus the 8 px
    // before the first make another 14, so crossings can be repeated sideways.
    for (float x = 8; x < 256; x += 32) c.Rect(x, 16, 18, 224, Rgb(0.95f, 0.95f, 0.92f));
    return c.Image();
}

std::shared_ptr<const TextureImage> OfficeWindows() {
    PaintCanvas c(256, 256, Rgb(0.7f, 0.72f, 0.74f));
    // Eight floors of 22 px glass and 10 px wall. The wall above the first row and below the last
    // add up to one such strip, so floors stack evenly when the texture repeats.
    for (float y = 8; y < 256; y += 32) {
        c.Gradient(0, y, 256, 22, Rgb(0.35f, 0.5f, 0.62f), Rgb(0.15f, 0.25f, 0.35f));
        // The uprights follow the glass of their own floor, which would otherwise cover them.
        for (float x = 0; x < 256; x += 32) c.Rect(x, y, 3, 22, Rgb(0.55f, 0.57f, 0.6f));
    }
    return c.Image();
}

std::shared_ptr<const TextureImage> ShopFront() {
    PaintCanvas c(256, 256, Rgb(0.92f, 0.88f, 0.78f));
    c.Rect(0, 40, 256, 36, Rgb(0.75f, 0.15f, 0.1f));
    c.TextCentred(128, 58, 2.5f, "TOKO", Rgb(1, 1, 0.9f));
    for (float x = 24; x < 256; x += 112) {
        c.Rect(x, 96, 96, 150, Rgb(0.55f, 0.57f, 0.6f));
        // A slat line every 8 rows, drawn over the shutter just painted.
        for (float y = 100; y < 246; y += 8) c.Rect(x, y, 96, 2, Rgb(0.4f, 0.42f, 0.45f));
    }
    for (float x = 40; x < 256; x += 112) c.Rect(x, 8, 64, 24, Rgb(0.25f, 0.35f, 0.45f));
    return c.Image();
}

std::shared_ptr<const TextureImage> HouseWall() {
    PaintCanvas c(256, 128, Rgb(0.95f, 0.92f, 0.82f));
    c.Rect(0, 104, 256, 24, Rgb(0.55f, 0.45f, 0.35f));
    c.Rect(40, 36, 48, 44, Rgb(0.35f, 0.25f, 0.15f));
    // The glass is inset 4 px on each side of the brown rectangle before it, and what stays
    // visible becomes the window frame. The bar down the middle goes on last.
    c.Rect(44, 40, 40, 36, Rgb(0.3f, 0.45f, 0.55f));
    c.Rect(62, 40, 3, 36, Rgb(0.35f, 0.25f, 0.15f));
    c.Rect(150, 30, 44, 98, Rgb(0.45f, 0.3f, 0.15f));
    c.Disc(186, 82, 3, Rgb(0.9f, 0.8f, 0.3f));
    return c.Image();
}

std::shared_ptr<const TextureImage> RoofTiles() {
    PaintCanvas c(128, 128, Rgb(0.7f, 0.3f, 0.18f));
    for (float y = 0; y < 128; y += 16) {
        c.Rect(0, y + 12, 128, 4, Rgb(0.5f, 0.2f, 0.12f));
        // Odd rows shift by half a 16 px tile, so joints do not line up from row to row. Eight
        // rows, an even number, keep that alternation going when the texture repeats.
        const float shift = static_cast<int>(y / 16) % 2 == 0 ? 0.0f : 8.0f;
        for (float x = shift; x < 128; x += 16) c.Rect(x, y, 2, 12, Rgb(0.55f, 0.22f, 0.13f));
    }
    c.Grain(0, 0, 128, 128, 0.08f, 3);
    return c.Image();
}

void Gauge(PaintCanvas& c, float cx, float cy, float r, const char* label) {
    c.Disc(cx, cy, r, Rgb(0.05f, 0.05f, 0.06f));
    c.Ring(cx, cy, r - 4, r, Rgb(0.7f, 0.7f, 0.72f));
    for (int i = 0; i <= 10; ++i) {
        // Eleven ticks over 270 degrees. Rows grow downwards, so a growing angle turns clockwise:
        // i = 0 points to the lower left, i = 5 straight up and i = 10 to the lower right. The gap
        // at the bottom is where the label goes.
        const float a = PI * (0.75f + 1.5f * static_cast<float>(i) / 10.0f);
        c.Line(cx + (r - 14) * std::cos(a), cy + (r - 14) * std::sin(a), cx + (r - 6) * std::cos(a),
               cy + (r - 6) * std::sin(a), 2, Rgb(1, 1, 1));
    }
    // The needle is painted in place at 1.1 PI, which is (1.1 - 0.75) / 1.5, or about 23% of the
    // scale.
    c.Line(cx, cy, cx + (r - 18) * std::cos(PI * 1.1f), cy + (r - 18) * std::sin(PI * 1.1f), 3, Rgb(1, 0.3f, 0.1f));
    c.TextCentred(cx, cy + r * 0.45f, 1.5f, label, Rgb(0.9f, 0.9f, 0.9f));
}

std::shared_ptr<const TextureImage> Dashboard() {
    PaintCanvas c(512, 128, Rgb(0.12f, 0.12f, 0.13f));
    Gauge(c, 150, 64, 56, "km/h");
    Gauge(c, 300, 64, 56, "rpm");
    c.Rect(390, 30, 90, 60, Rgb(0.05f, 0.2f, 0.1f));
    c.TextCentred(435, 60, 2, "FUEL", Rgb(0.3f, 1, 0.4f));
    return c.Image();
}

std::shared_ptr<const TextureImage> Tread() {
    PaintCanvas c(64, 64, Rgb(0.1f, 0.1f, 0.1f));
    // The grooves stop 8 px short of both sides, leaving plain shoulders.
    for (float y = 0; y < 64; y += 8) c.Line(8, y, 56, y + 4, 3, Rgb(0.04f, 0.04f, 0.04f));
    return c.Image();
}

Color ReadColor(const json& entry, const char* key, const std::string& path, const Color& fallback) {
    const auto c = Floats<4>(entry, key, path, {fallback.r, fallback.g, fallback.b, fallback.a});
    return {c[0], c[1], c[2], c[3]};
}

// A road sign: a coloured board with a frame and up to a few lines of text, as large as fits.
std::shared_ptr<const TextureImage> Sign(const json& entry, const std::string& path) {
    const auto size = Floats<2>(entry, "size", path, {256, 96});
    // Checked before the canvas is made, so a content file cannot ask for an enormous image or one
    // too small for its frame.
    if (size[0] < 16 || size[1] < 16 || size[0] > 2048 || size[1] > 2048) throw AssetFileError{path + "/size", "a width and height of 16 to 2048 pixels"};
    // An empty list is refused as well, because the row height is divided by the number of lines.
    if (!entry.contains("lines") || !entry.at("lines").is_array() || entry.at("lines").empty()) {
        throw AssetFileError{path + "/lines", "a list of text lines"};
    }
    std::vector<std::string> lines;
    for (const json& line : entry.at("lines")) {
        if (!line.is_string()) throw AssetFileError{path + "/lines", "a list of text lines"};
        lines.push_back(line.get<std::string>());
    }
    const Color background = ReadColor(entry, "background", path, Rgb(0.1f, 0.3f, 0.7f));
    const Color ink = ReadColor(entry, "color", path, Rgb(1, 1, 1));
    const float w = size[0], h = size[1];
    PaintCanvas c(static_cast<int>(w), static_cast<int>(h), background);
    const float frame = std::max(2.0f, h * 0.04f);
    c.Rect(0, 0, w, frame, ink);
    c.Rect(0, h - frame, w, frame, ink);
    c.Rect(0, 0, frame, h, ink);
    c.Rect(w - frame, 0, frame, h, ink);
    // Two frame widths are kept free above and below the text. On a 256 x 96 sign the frame is
    // 3.84, so two lines get rows of 40.32 each.
    const float rowHeight = (h - 4 * frame) / static_cast<float>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float widest = PaintCanvas::TextWidth(lines[i], 1.0f);
        const float scale = std::max(1.0f, std::min((w - 6 * frame) / std::max(widest, 1.0f), rowHeight / 9.0f));
        c.TextCentred(w * 0.5f, 2 * frame + rowHeight * (static_cast<float>(i) + 0.5f), scale, lines[i], ink);
    }
    return c.Image();
}

using Painted = std::vector<std::pair<std::string, std::shared_ptr<const TextureImage>>>;

Painted PaintFixedSet() {
    Painted out;
    for (int i = 0; i < CodeTextures::LIVERY_COUNT; ++i) {
        // PaintLivery and GlassBand have this 512 x 256 size written into their coordinates, so
        // the two must change together.
        PaintCanvas c(512, 256);
        PaintLivery(c, LIVERIES[i]);
        out.emplace_back(CodeTextures::LiveryName(i), c.Image());
    }
    out.emplace_back("Rims", Rims());
    out.emplace_back("Lamp", Lamp());
    out.emplace_back("Road", Road());
    out.emplace_back("Zebra", Zebra());
    out.emplace_back("OfficeWindows", OfficeWindows());
    out.emplace_back("ShopFront", ShopFront());
    out.emplace_back("HouseWall", HouseWall());
    out.emplace_back("RoofTiles", RoofTiles());
    out.emplace_back("Dashboard", Dashboard());
    out.emplace_back("Tread", Tread());
    return out;
}

}  // namespace

std::string CodeTextures::LiveryName(int index) {
    // Pads to two digits: 3 becomes Livery03 and 11 stays Livery11. The textures are stored under
    // this same name, so changing the format renames them too.
    return std::string("Livery") + (index < 10 ? "0" : "") + std::to_string(index);
}

void CodeTextures::PaintAll(TextureAssets& into) {
    // The fixed set depends on nothing outside this file and its images are immutable, so one
    // painting serves every runtime of the process.
    static const Painted fixed = PaintFixedSet();
    // Only the pointers are handed over, so every TextureAssets shares the same images.
    for (const auto& [name, image] : fixed) into.Add(name, image);
    const std::string signs = detail::ReadContentFile("signs.json");
    // The result is not needed here: the fixed set is already in place whether or not the signs
    // can be read.
    if (!signs.empty()) PaintSigns(signs, "content/signs.json", into);
}

bool CodeTextures::PaintSigns(std::string_view text, const std::string& origin, TextureAssets& into) {
    // Signs are gathered here first and added only once the whole list has been read, so one bad
    // entry leaves `into` untouched.
    std::vector<std::pair<std::string, std::shared_ptr<const TextureImage>>> read;
    const bool ok = detail::ReadAssetList(text, origin, "signs", [&](const json& entry, const std::string& path) {
        if (!entry.contains("name") || !entry.at("name").is_string()) throw AssetFileError{path + "/name", "a name"};
        read.emplace_back(entry.at("name").get<std::string>(), Sign(entry, path));
    });
    if (!ok) return false;
    for (auto& [name, image] : read) into.Add(std::move(name), std::move(image));
    return true;
}

}  // namespace ak
