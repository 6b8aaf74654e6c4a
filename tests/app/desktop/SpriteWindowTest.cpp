// Interface pictures in a real window (under Xvfb): an image with a sprite draws the SVG's
// pixels, fills and tints cut and colour them, and a broken or missing picture is drawn as
// the named panel. The screenshot's pixels are read back at known places on a grey backdrop.
#include <gtest/gtest.h>

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/GameSetup.h"
#include "app/desktop/DesktopGame.h"
#include "engine/core/Log.h"
#include "engine/storage/ContentFolder.h"
#include "tests/app/desktop/WindowTestSupport.h"

namespace ak {
namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

class Shot {
public:
    explicit Shot(const std::string& path) { pixels_ = stbi_load(path.c_str(), &w_, &h_, &n_, 3); }
    ~Shot() { stbi_image_free(pixels_); }
    bool ok() const { return pixels_ != nullptr; }
    Rgb At(int x, int y) const {
        const unsigned char* p = pixels_ + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)) * 3;
        return {p[0], p[1], p[2]};
    }
    // Pixels of the box around (x, y) within `tolerance` of `c`.
    int Count(int x0, int y0, int x1, int y1, Rgb c, int tolerance) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Rgb p = At(x, y);
                n += std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
            }
        }
        return n;
    }

private:
    unsigned char* pixels_ = nullptr;
    int w_ = 0, h_ = 0, n_ = 0;
};

bool Near(Rgb p, Rgb c, int tolerance = 24) {
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
}

std::ostream& operator<<(std::ostream& out, Rgb p) { return out << "(" << p.r << "," << p.g << "," << p.b << ")"; }

constexpr Rgb GREY{128, 128, 128};
constexpr Rgb RED{255, 0, 0};
constexpr Rgb BLUE{0, 0, 255};

// An image 100 units square centred at (x, y) from the top-left of the 1280 × 720 canvas.
std::string Picture(const std::string& name, int x, int y, const std::string& fields) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 1],
        "anchorMax": [0, 1], "anchoredPosition": [)" + std::to_string(x) + ", " + std::to_string(-y) +
           R"(], "sizeDelta": [100, 100]}}, {"type": "Image", "fields": {)" + fields + "}}]}";
}

// A white label, `size` units high, centred at (x, y) in a 300 × 60 box.
std::string Label(const std::string& text, int x, int y, int size) {
    return R"({"name": "Label", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 1],
        "anchorMax": [0, 1], "anchoredPosition": [)" + std::to_string(x) + ", " + std::to_string(-y) +
           R"(], "sizeDelta": [300, 60]}}, {"type": "Text", "fields": {"text": ")" + text + R"(", "fontSize": )" +
           std::to_string(size) + R"(, "alignment": 4}}]})";
}

class SpriteWindow : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!DesktopGame::DisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        const std::string doorOpen = ContentFolder::Path("sprites/door-open.svg");
        fs::create_directories(root_ / "sprites");
        fs::copy_file(doorOpen, root_ / "sprites" / "door-open.svg");
        Write("sprites/red-disc.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
            <circle cx="32" cy="32" r="28" fill="#ff0000"/></svg>)");
        Write("sprites/blue.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
            <rect width="16" height="16" fill="#0000ff"/></svg>)");
        Write("sprites/white.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
            <rect width="16" height="16" fill="#ffffff"/></svg>)");
        Write("sprites/frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
            <rect width="64" height="64" rx="16" fill="#ff0000"/></svg>)");
        Write("sprites/broken.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><rect)");
        // A bitmap picture: PNG still works beside SVG.
        std::vector<unsigned char> pixels(8 * 8 * 4, 255);
        for (std::size_t i = 1; i < pixels.size(); i += 4) pixels[i] = 0;
        stbi_write_png((root_ / "sprites" / "bitmap.png").c_str(), 8, 8, 4, pixels.data(), 8 * 4);
        setenv("ANTARKOTA_CONTENT_DIR", root_.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("ANTARKOTA_CONTENT_DIR");
        fs::remove_all(root_);
    }
    void Write(const std::string& relative, const std::string& text) const { std::ofstream(root_ / relative) << text; }

    // Runs the scene of these pictures over a grey backdrop and returns the screenshot's path.
    std::string Run(const std::vector<std::string>& pictures) {
        std::string scene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Backdrop", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0],
              "anchorMax": [1, 1], "sizeDelta": [0, 0]}}, {"type": "Image", "fields": {"color": [0.502, 0.502, 0.502, 1]}}]})";
        for (const std::string& p : pictures) scene += ",\n" + p;
        scene += "]}]}";
        Write("Pictures.json", scene);
        const std::string shot = (root_ / "shot.png").string();
        RunOptions options;
        options.frontEnd = FrontEnd::Desktop;
        options.sceneFile = (root_ / "Pictures.json").string();
        options.frames = 6;
        options.dt = 1.0f / 60.0f;
        options.screenshots.push_back({0.05, shot});
        DesktopGame game(options);
        game.SetPacing(false);
        game.SetFrameObserver([](long frame) {
            if (frame == 1) test::PinGraphicsDrivers();
        });
        EXPECT_EQ(game.Run(GameSetup(options.scene, options.sceneFile)), 0);
        return shot;
    }

    fs::path root_ = fs::temp_directory_path() / ("ak-sprite-window-" + std::to_string(::getpid()));
};

TEST_F(SpriteWindow, ImagesDrawTheirPicturesFilledAndTinted) {
    const std::string shot = Run({
        Picture("Disc", 100, 100, R"("sprite": "red-disc")"),
        Picture("Door", 300, 100, R"("sprite": "door-open")"),
        Picture("Half", 500, 100, R"("sprite": "blue", "type": 3, "fillMethod": 0, "fillAmount": 0.5)"),
        // Radial 360 from the bottom, a quarter, clockwise: the bottom-left quarter.
        Picture("Quarter", 700, 100, R"("sprite": "blue", "type": 3, "fillMethod": 4, "fillAmount": 0.25)"),
        Picture("Anticlockwise", 900, 100,
                R"("sprite": "blue", "type": 3, "fillMethod": 4, "fillAmount": 0.25, "fillClockwise": false)"),
        // Radial 180 about the bottom edge's middle, a quarter, clockwise: from the left edge up
        // to the diagonal.
        Picture("Half disc", 1100, 100, R"("sprite": "blue", "type": 3, "fillMethod": 3, "fillAmount": 0.25)"),
        Picture("Tinted", 100, 300, R"("sprite": "white", "color": [0, 1, 0, 1])"),
        Picture("See-through", 300, 300, R"("sprite": "white", "color": [1, 1, 1, 0.5])"),
        Picture("Bitmap", 500, 300, R"("sprite": "bitmap")"),
    });
    const Shot s(shot);
    ASSERT_TRUE(s.ok());
    EXPECT_TRUE(Near(s.At(100, 100), RED)) << s.At(100, 100);
    EXPECT_TRUE(Near(s.At(53, 53), GREY)) << "the picture's clear corner shows the backdrop: " << s.At(53, 53);
    // The door button's yellow arrows: the picture itself, not a panel with its name.
    EXPECT_GT(s.Count(250, 50, 350, 150, {255, 197, 51}, 40), 150);
    EXPECT_TRUE(Near(s.At(470, 100), BLUE)) << s.At(470, 100);
    EXPECT_TRUE(Near(s.At(530, 100), GREY)) << s.At(530, 100);
    EXPECT_TRUE(Near(s.At(680, 120), BLUE)) << s.At(680, 120);
    EXPECT_TRUE(Near(s.At(720, 120), GREY)) << s.At(720, 120);
    EXPECT_TRUE(Near(s.At(680, 80), GREY)) << s.At(680, 80);
    EXPECT_TRUE(Near(s.At(920, 120), BLUE)) << s.At(920, 120);
    EXPECT_TRUE(Near(s.At(880, 120), GREY)) << s.At(880, 120);
    EXPECT_TRUE(Near(s.At(1060, 130), BLUE)) << s.At(1060, 130);
    EXPECT_TRUE(Near(s.At(1080, 70), GREY)) << s.At(1080, 70);
    EXPECT_TRUE(Near(s.At(100, 300), {0, 255, 0})) << s.At(100, 300);
    EXPECT_TRUE(Near(s.At(300, 300), {191, 191, 191}, 6)) << s.At(300, 300);
    EXPECT_TRUE(Near(s.At(500, 300), {255, 0, 255})) << s.At(500, 300);
}

TEST_F(SpriteWindow, SlicedPicturesKeepTheirCornersAndTextKeepsReadable) {
    // 300 × 100 centred at (640, 400): the box runs from x 490 and y 350.
    std::string sliced = Picture("Sliced", 640, 400, R"("sprite": "frame", "type": 1)");
    sliced.replace(sliced.find("[100, 100]"), 10, "[300, 100]");
    const std::string shot = Run({sliced, Label("HHHH", 640, 200, 40), Label("HHHH", 640, 600, 3)});
    const Shot s(shot);
    ASSERT_TRUE(s.ok());
    // The corners are 16 units, as in the picture: stretched, the round would reach 75 px in.
    EXPECT_TRUE(Near(s.At(515, 352), RED)) << s.At(515, 352);
    EXPECT_TRUE(Near(s.At(491, 351), GREY)) << s.At(491, 351);
    EXPECT_TRUE(Near(s.At(640, 400), RED)) << s.At(640, 400);
    // Light text over a mid backdrop carries a dark rim.
    EXPECT_GT(s.Count(500, 170, 780, 230, {255, 255, 255}, 30), 100);
    EXPECT_GT(s.Count(500, 170, 780, 230, {20, 20, 25}, 40), 60);
    // A label written three units high is still drawn at a size one can read.
    EXPECT_GT(s.Count(560, 580, 720, 620, {255, 255, 255}, 40), 15);
}

TEST_F(SpriteWindow, BrokenAndMissingPicturesAreDrawnAsTheNamedPanel) {
    LogCapture log;
    const std::string shot = Run({
        Picture("Broken", 100, 100, R"("sprite": "broken")"),
        Picture("Missing", 300, 100, R"("sprite": "absent")"),
    });
    const Shot s(shot);
    ASSERT_TRUE(s.ok());
    for (const int x : {100, 300}) {
        // The panel darkens the backdrop; its caption (the name) is white.
        const Rgb inside = s.At(x, 62);
        EXPECT_LT(inside.r, 100) << x << " " << inside;
        EXPECT_GT(s.Count(x - 45, 85, x + 45, 115, {255, 255, 255}, 30), 20) << x;
    }
    EXPECT_EQ(log.Count((root_ / "sprites" / "broken.svg").string()), 1);
    EXPECT_EQ(log.Count("'absent'"), 1);
}

}  // namespace
}  // namespace ak
