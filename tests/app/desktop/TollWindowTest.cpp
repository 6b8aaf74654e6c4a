// The toll in a real window (under Xvfb in CI): the bus driven up to the toll plaza, the toll
// panel paid with a mouse click on its button, the barrier rising and the bus driving through.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/GameSetup.h"
#include "app/desktop/DesktopGame.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/BusElementAssistant.h"
#include "game/core/GameManager.h"
#include "game/core/MoneyManager.h"
#include "game/ui/UIManager.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/app/desktop/WindowTestSupport.h"
#include "tests/packages/savefile/TempDataFolder.h"

namespace ak {
namespace {

using test::PushClick;
using test::WindowPoint;

// The toll drive without its scripted press: the bus stands at the toll gate with the panel up
// until the mouse pays, then drives on under the risen barrier to the plaza's sign beyond it.
TEST(DesktopWindow, TheTollPanelIsPaidByAMouseClickAndTheBusDrivesThrough) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!DesktopGame::DisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
    TempDataFolder data;
    const std::string route = (std::filesystem::temp_directory_path() / "ak-toll-by-mouse.json").string();
    std::ofstream(route) << R"({"inputs": ["start the engine", "drive to StopGateEast", "drive to TollGateEast",
        "drive to /TollRoad/TollPlaza/Sign", "quit"]})";
    RunOptions options;
    options.frontEnd = FrontEnd::Desktop;
    options.scene = "TestTown";
    options.script = route;
    options.dt = 1.0f / 30.0f;
    options.seed = 3;  // as the headless toll drive's
    options.frames = 30 * 260;
    DesktopGame game(options);
    game.SetPacing(false);
    int tolls = 0, settled = 0, walletShown = -1, walletAfter = -1;
    float busX = 0.0f;
    long shownAt = -1, clickAt = -1;
    const EventToken asked = GameManager::OnTollPaymentStart.Add([&] { ++tolls; });
    const EventToken paid = GameManager::OnTollPaymentEnd.Add([&] { ++settled; });
    game.SetFrameObserver([&](long frame) {
        if (frame == 1) test::PinGraphicsDrivers();
        if (const VehicleController* bus = BusElementAssistant::Vehicle()) busX = bus->transform().position().x;
        const UIManager* hud = UIManager::Instance.Get();
        const GameObject* panel = hud ? hud->tollPaymentGo.Get() : nullptr;
        if (!panel) return;
        if (panel->activeSelf() && shownAt < 0) shownAt = frame;
        if (clickAt >= 0 && frame == clickAt + 2) walletAfter = MoneyManager::_Instance.Get()->money;
        if (clickAt >= 0 || shownAt < 0 || frame != shownAt + 30) return;
        walletShown = MoneyManager::_Instance.Get()->money;
        const Transform* button = panel->transform().Find("PayTollButton");
        const SDL_Point at = WindowPoint(button->gameObject());
        PushClick(at, true);
        PushClick(at, false);
        clickAt = frame;
    });
    ASSERT_EQ(game.Run(GameSetup(options.scene, options.sceneFile)), 0) << "the drive reached the sign beyond the barrier";
    GameManager::OnTollPaymentStart.Remove(asked);
    GameManager::OnTollPaymentEnd.Remove(paid);
    ASSERT_GE(clickAt, 0) << "the toll panel never showed";
    EXPECT_EQ(tolls, 1);
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(walletShown - walletAfter, 500);
    EXPECT_GT(busX, 62.6f) << "the bus went beyond the eastbound barrier";
    std::filesystem::remove(route);
}

}  // namespace
}  // namespace ak
