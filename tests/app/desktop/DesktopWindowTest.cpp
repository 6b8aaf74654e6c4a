// The game in a real window (under Xvfb in CI): keys pressed through SDL's event queue drive
// the bus, and a screenshot taken at a simulated time shows a picture, not an empty frame.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/GameSetup.h"
#include "app/controls/PlayerBus.h"
#include "app/desktop/DesktopGame.h"
#include "engine/core/GameObject.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/app/desktop/GraphicsDrivers.h"

namespace ak {
namespace {

void PushKey(SDL_Scancode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = key;
    e.key.keysym.sym = SDL_GetKeyFromScancode(key);
    SDL_PushEvent(&e);
}

// Distinct colours of a coarse sample of the picture: an empty or one-colour frame has one or two.
std::size_t Colours(const std::string& path) {
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 3);
    if (!pixels) return 0;
    std::set<int> colours;
    for (int y = 0; y < h; y += 8) {
        for (int x = 0; x < w; x += 8) {
            const unsigned char* p = pixels + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 3;
            colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
        }
    }
    stbi_image_free(pixels);
    return colours.size();
}

TEST(DesktopWindow, KeysDriveTheBusAndScreenshotsShowIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!DesktopGame::DisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
    const std::string shot = (std::filesystem::temp_directory_path() / "ak-desktop-test.png").string();
    std::filesystem::remove(shot);
    RunOptions options;
    options.frontEnd = FrontEnd::Desktop;
    options.scene = "VehicleYard";
    options.frames = 240;
    options.dt = 1.0f / 60.0f;
    options.screenshots.push_back({3.5, shot});
    DesktopGame game(options);
    game.SetPacing(false);
    float startZ = 0.0f, endZ = 0.0f;
    game.SetFrameObserver([&](long frame) {
        const VehicleController* bus = PlayerBus::Find();
        if (!bus) return;
        if (frame == 1) PinGraphicsDrivers();
        if (frame == 30) {
            startZ = bus->transform().position().z;
            PushKey(SDL_SCANCODE_W, true);
        }
        if (frame == 230) PushKey(SDL_SCANCODE_W, false);
        endZ = bus->transform().position().z;
    });
    ASSERT_EQ(game.Run(GameSetup(options.scene, options.sceneFile)), 0);
    EXPECT_EQ(game.frames(), 240);
    EXPECT_GT(endZ - startZ, 3.0f) << "the bus should have driven forward";
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(Colours(shot), 20u) << "the screenshot looks blank";
    std::filesystem::remove(shot);
}

}  // namespace
}  // namespace ak
