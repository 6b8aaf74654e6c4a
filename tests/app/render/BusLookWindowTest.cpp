// The test town's first trip in a window (under Xvfb in CI): the bus looks the same from the
// chase camera before anyone boards and after passengers have sat down in it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/GameSetup.h"
#include "app/controls/PlayerBus.h"
#include "app/desktop/DesktopGame.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/passengers/PassengerBehaviour.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/app/desktop/WindowTestSupport.h"

namespace ak {
namespace {

constexpr float DT = 1.0f / 30.0f;

struct Shot {
    double seconds;
    std::string path;
    Vector3 screen{0.0f};  // the bus's middle, pixels from the bottom left
    std::size_t seated = 0;
};

long FrameAfter(double seconds) { return static_cast<long>(std::ceil(seconds / DT)); }

TEST(LookWindow, TheBusIsDrawnWhilePassengersSitInIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!DesktopGame::DisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
    // Own folder per process: builds of other branches run this test at the same time.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ak-look-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // Before boarding at terminal A; driving on from the stop with the passengers seated.
    std::vector<Shot> shots{{3.0, (dir / "ak-look-empty.png").string()}, {56.0, (dir / "ak-look-seated.png").string()}};
    RunOptions options;
    options.frontEnd = FrontEnd::Desktop;
    options.scene = "TestTown";
    options.script = "content/scripts/first-trip.json";
    options.dt = DT;
    options.frames = FrameAfter(shots.back().seconds) + 2;
    for (const Shot& s : shots) options.screenshots.push_back({s.seconds, s.path});
    DesktopGame game(options);
    game.SetPacing(false);
    game.SetFrameObserver([&](long frame) {
        if (frame == 1) test::PinGraphicsDrivers();
        const VehicleController* bus = PlayerBus::Find();
        const Camera* camera = Camera::main();
        if (!bus || !camera) return;
        for (Shot& s : shots) {
            // Before the next frame is stepped the world is as the shot's frame drew it.
            if (frame != FrameAfter(s.seconds)) continue;
            s.screen = camera->WorldToScreenPoint(bus->transform().TransformPoint({0, 1.6f, 0}));
            s.seated = bus->gameObject().GetComponentsInChildren<PassengerBehaviour>().size();
        }
    });
    ASSERT_EQ(game.Run(GameSetup(options.scene, options.sceneFile)), 0);
    EXPECT_EQ(shots[0].seated, 0u);
    ASSERT_GT(shots[1].seated, 0u) << "nobody sat down in the bus";
    std::array<float, 3> mean[2];
    for (std::size_t i = 0; i < 2; ++i) {
        const test::Picture picture(shots[i].path);
        ASSERT_GT(picture.width, 0) << shots[i].path;
        const int x = static_cast<int>(shots[i].screen.x), y = picture.height - static_cast<int>(shots[i].screen.y);
        ASSERT_TRUE(x > 0 && x < picture.width && y > 0 && y < picture.height && shots[i].screen.z > 0.0f)
            << "the bus is off the picture at " << shots[i].seconds << " s";
        mean[i] = picture.Mean(x, y, 12);
    }
    std::filesystem::remove_all(dir);
    float difference = 0.0f;
    for (std::size_t c = 0; c < 3; ++c) difference = std::max(difference, std::abs(mean[0][c] - mean[1][c]));
    EXPECT_LT(difference, 40.0f) << "where the bus is, the picture should still show the bus: "
                                 << mean[1][0] << "," << mean[1][1] << "," << mean[1][2] << " against " << mean[0][0]
                                 << "," << mean[0][1] << "," << mean[0][2];
}

}  // namespace
}  // namespace ak
