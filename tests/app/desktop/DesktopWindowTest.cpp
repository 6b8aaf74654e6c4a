// The game in a real window (under Xvfb in CI): keys pressed through SDL's event queue drive
// the bus, and a screenshot taken at a simulated time shows a picture, not an empty frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/GameSetup.h"
#include "app/controls/PlayerBus.h"
#include "app/desktop/DesktopGame.h"
#include "engine/core/GameObject.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/app/desktop/WindowTestSupport.h"

namespace ak {
namespace {

using test::PushKey;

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
        if (frame == 1) test::PinGraphicsDrivers();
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
    EXPECT_GT(test::Picture(shot).Colours(), 20u) << "the screenshot looks blank";
    std::filesystem::remove(shot);
}

}  // namespace
}  // namespace ak
