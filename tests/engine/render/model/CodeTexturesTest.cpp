/*
 * Checks textures painted by code: the liveries, the signs described in JSON, and the canvas that
 * shapes and text are drawn on. The checks read raw RGBA bytes, four to a pixel and row by row, so
 * pixel (x, y) starts at (y * width + x) * 4. The texture tests look images up by name in the
 * current Runtime's assets, while the canvas tests need no Runtime.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/TextureAssets.h"
#include "engine/render/texture/Canvas.h"
#include "engine/render/texture/CodeTextures.h"

namespace ak::test {
namespace {

TEST(CodeTextures, TwelveDistinctLiveriesWithTheirGlassBand) {
    Runtime runtime;
    // Holds whole pixel buffers: two liveries painted alike would fall together and leave the set
    // smaller than LIVERY_COUNT.
    std::set<std::vector<std::uint8_t>> seen;
    for (int i = 0; i < CodeTextures::LIVERY_COUNT; ++i) {
        const auto image = TextureAssets::Current().Find(CodeTextures::LiveryName(i));
        ASSERT_NE(image, nullptr) << CodeTextures::LiveryName(i);
        ASSERT_EQ(image->rgba.size(), static_cast<std::size_t>(image->width * image->height * 4));
        seen.insert(image->rgba);
        // The top band is dark glass whatever the livery.
        const std::uint8_t* glass = &image->rgba[(10 * image->width + 30) * 4];
        // Samples one pixel, column 30 of row 10; its three channels must average below 128.
        EXPECT_LT(glass[0] + glass[1] + glass[2], 3 * 128) << CodeTextures::LiveryName(i);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(CodeTextures::LIVERY_COUNT));
    EXPECT_EQ(CodeTextures::LiveryName(11), "Livery11");
}

TEST(CodeTextures, SignsDrawTheirTextAndABadSignFileAddsNone) {
    Runtime runtime;
    TextureAssets& textures = TextureAssets::Current();
    // Both signs have the same size and differ in name and text alone, so a difference in their
    // pixels comes from the lettering.
    ASSERT_TRUE(CodeTextures::PaintSigns(R"({"signs": [{"name": "Blank", "lines": [" "], "size": [64, 32]},
        {"name": "Halte", "lines": ["HALTE"], "size": [64, 32]}]})", "signs.json", textures));
    const auto blank = textures.Find("Blank"), halte = textures.Find("Halte");
    ASSERT_TRUE(blank && halte);
    EXPECT_NE(blank->rgba, halte->rgba) << "the text shows";
    LogCapture log;
    // The first sign is sound and the second gives a string where an array belongs. The whole file
    // is refused, so "Ok" must not turn up.
    EXPECT_FALSE(CodeTextures::PaintSigns(R"({"signs": [{"name": "Ok", "lines": ["A"]}, {"name": "Odd", "lines": "B"}]})",
                                          "content/signs.json", textures));
    EXPECT_EQ(textures.Find("Ok"), nullptr);
    EXPECT_TRUE(log.Contains("content/signs.json: /signs/1/lines: expected")) << log.Lines().at(0).text;
}

TEST(Canvas, ClipsShapesAtTheEdgesAndBlendsByAlpha) {
    Canvas c(4, 4, Color{0, 0, 0, 1});
    // Starts at -10 and is 12 wide and high, so just columns and rows 0 and 1 land on the canvas.
    c.Rect(-10, -10, 12, 12, Color{1, 0, 0, 1});
    c.Rect(2, 2, 10, 10, Color{0, 0, 1, 0.5f});
    const auto image = c.Image();
    const auto px = [&](int x, int y) { return &image->rgba[static_cast<std::size_t>((y * 4 + x) * 4)]; };
    EXPECT_EQ(px(1, 1)[0], 255);
    EXPECT_EQ(px(2, 2)[0], 0);
    // Half of blue over black is 127.5, stored as 128. The alpha of this pixel stays 255.
    EXPECT_EQ(px(3, 3)[2], 128);
    c.Clear(0, 0, 1, 1);
    // Asks for the image again after the clear, whereas px reads the one fetched before it.
    EXPECT_EQ(c.Image()->rgba[3], 0);
    EXPECT_EQ(px(3, 3)[3], 255);
}

TEST(Canvas, TextKeepsItsLastGlyphHoweverManyStrokesTheLineHas) {
    const std::string text = "MWMWMWMWMWMWMWMWMWMW";
    const float width = Canvas::TextWidth(text, 2.0f);
    Canvas c(static_cast<int>(width) + 8, 24, Color{0, 0, 0, 1});
    c.Text(0, 4, 2.0f, text, Color{1, 1, 1, 1});
    const auto image = c.Image();
    int inkInLastGlyph = 0;
    for (int y = 0; y < image->height; ++y) {
        // Scans the ten columns that end at the measured text width, where the last letter lies;
        // the canvas is 8 pixels wider. If strokes were dropped from the end of a long line, these
        // columns would stay dark.
        for (int x = static_cast<int>(width) - 10; x < static_cast<int>(width); ++x) {
            inkInLastGlyph += image->rgba[static_cast<std::size_t>((y * image->width + x) * 4)] > 128;
        }
    }
    EXPECT_GT(inkInLastGlyph, 10);
}

}  // namespace
}  // namespace ak::test
