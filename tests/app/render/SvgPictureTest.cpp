// An SVG file rasterised with librsvg: the size it is made at, straight alpha with the colour
// of the edges carried into the transparent pixels, and a broken file refused with its name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/render/SvgPicture.h"
#include "app/render/TextureLibrary.h"
#include "engine/core/Log.h"

namespace ak {
namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path root = fs::temp_directory_path() / ("ak-svg-" + std::to_string(::getpid()));
    Folder() { fs::create_directories(root / "sprites"); }
    ~Folder() { fs::remove_all(root); }
    std::string Write(const std::string& name, const std::string& text) const {
        const fs::path path = root / "sprites" / name;
        std::ofstream(path) << text;
        return path.string();
    }
};

const std::uint8_t* Pixel(const TextureImage& image, int x, int y) {
    return &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4];
}

TEST(SvgPicture, RasterisesAtTheAskedSizeStretchedWithStraightAlpha) {
    Folder folder;
    // Left half half-transparent red, right half empty.
    const SvgPicture picture(folder.Write("half.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
        <rect x="0" y="0" width="20" height="20" fill="#ff0000" fill-opacity="0.5"/></svg>)"));
    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_EQ(picture.width(), 40.0f);
    EXPECT_EQ(picture.height(), 20.0f);
    const TextureImage image = picture.Render(64, 16);
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 16);
    const std::uint8_t* red = Pixel(image, 10, 8);
    EXPECT_EQ(red[0], 255) << "premultiplied colour left in";
    EXPECT_EQ(red[1], 0);
    EXPECT_NEAR(red[3], 128, 1);
    // The picture is stretched over the target: the red half ends at the middle.
    EXPECT_GT(Pixel(image, 31, 8)[3], 100);
    EXPECT_EQ(Pixel(image, 32, 8)[3], 0);
    // Next to the edge the invisible pixel carries red (no black fringe when filtered); far away
    // nothing is invented.
    EXPECT_EQ(Pixel(image, 32, 8)[0], 255);
    EXPECT_EQ(Pixel(image, 60, 8)[0], 0);
}

TEST(SvgPicture, BrokenFilesAreRefusedWithTheirName) {
    Folder folder;
    const struct {
        const char* file;
        const char* text;
    } cases[] = {
        {"garbage.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect"},
        {"not-svg.svg", "hello"},
        {"no-size.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"4\" height=\"4\"/></svg>"},
    };
    for (const auto& c : cases) {
        const std::string path = folder.Write(c.file, c.text);
        const SvgPicture picture(path);
        EXPECT_FALSE(picture.ok()) << c.file;
        EXPECT_NE(picture.error().find(path), std::string::npos) << picture.error();
        EXPECT_TRUE(picture.Render(16, 16).rgba.empty()) << c.file;
    }
    const SvgPicture missing((folder.root / "sprites" / "absent.svg").string());
    EXPECT_FALSE(missing.ok());
}

TEST(TextureLibrary, BrokenOrMissingPicturesAreLoggedOnceAndFoundAsNothing) {
    Folder folder;
    const std::string broken = folder.Write("broken.svg", "<svg width=\"8\"");
    setenv("ANTARKOTA_CONTENT_DIR", folder.root.c_str(), 1);
    LogCapture log;
    TextureLibrary sprites("sprites", TextureWrap::Clamp);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(sprites.Find("broken", {64, 64}), nullptr);
        EXPECT_EQ(sprites.Find("absent", {64, 64}), nullptr);
    }
    EXPECT_EQ(sprites.NaturalSize("broken"), Vector2(0, 0));
    EXPECT_EQ(log.Count(broken), 1) << "the refusal names the file, once";
    EXPECT_EQ(log.Count("'absent'"), 1);
    unsetenv("ANTARKOTA_CONTENT_DIR");
}

TEST(TextureLibrary, VectorPicturesAreMadeAtThePowerOfTwoAtOrAboveTheDrawnSize) {
    const struct {
        float pixels;
        int side;
    } cases[] = {{0.0f, 256}, {1.0f, 8}, {47.5f, 64}, {64.0f, 64}, {64.5f, 128}, {200.0f, 256}, {9000.0f, 2048}};
    for (const auto& c : cases) EXPECT_EQ(TextureLibrary::RasterSide(c.pixels), c.side) << c.pixels;
}

}  // namespace
}  // namespace ak
