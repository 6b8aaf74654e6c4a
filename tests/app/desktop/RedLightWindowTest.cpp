// The red-light drive in a real window (under Xvfb in CI): the bus runs the test town's red
// light, the police stop it, and a mouse click on the ticket panel's pay button pays the fine
// and gives control back, after which the drive goes on.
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
#include "engine/ui/Text.h"
#include "game/core/BusElementAssistant.h"
#include "game/core/GameManager.h"
#include "game/core/MoneyManager.h"
#include "game/ui/UIManager.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/app/desktop/WindowTestSupport.h"
#include "tests/packages/savefile/TempDataFolder.h"

namespace ak {
namespace {

using test::PushClick;
using test::WindowPoint;

struct Seen {
    bool panel = false;
    std::string fine;
    bool policeScene = false;
    int view = -1;
    float speed = -1.0f;
    bool controlTaken = false;
    int walletBefore = -1;
    int walletAfter = -1;
    bool controlBack = false;
    bool panelGone = false;
};

TEST(DesktopWindow, ARedLightRunIsFinedAndAClickOnPayGivesControlBack) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!DesktopGame::DisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
    TempDataFolder data;
    const std::string route = (std::filesystem::temp_directory_path() / "ak-red-light-by-mouse.json").string();
    // The red-light drive without its own press of the pay button, which the mouse makes here.
    std::ofstream(route) << R"({"inputs": ["start the engine", "drive to /Junction/West140/North/StopLine",
        "wait until /Junction/West140/North/StopZone is inactive",
        "wait until /Junction/West140/North/StopZone is active", "run the red light to /Junction/West140/NorthExit",
        "wait 12 seconds", "drive to Halte-01", "quit"]})";
    RunOptions options;
    options.frontEnd = FrontEnd::Desktop;
    options.scene = "TestTown";
    options.script = route;
    options.dt = 1.0f / 30.0f;
    options.frames = 30 * 120;
    DesktopGame game(options);
    game.SetPacing(false);
    Seen seen;
    long shownAt = -1, clickAt = -1;
    bool reachedHalte = false;
    game.SetFrameObserver([&](long frame) {
        if (frame == 1) test::PinGraphicsDrivers();
        const UIManager* hud = UIManager::Instance.Get();
        const GameObject* panel = hud ? hud->tilangGO.Get() : nullptr;
        const VehicleController* bus = BusElementAssistant::Vehicle();
        if (!panel || !bus) return;
        if (panel->activeSelf() && shownAt < 0) shownAt = frame;
        if (bus->transform().position().z > 200.0f) reachedHalte = true;  // well past the ticket spot
        if (clickAt >= 0 && frame == clickAt + 2) {
            seen.walletAfter = MoneyManager::_Instance.Get()->money;
            seen.controlBack = bus->canControl && !bus->cutGas;
            seen.panelGone = !panel->activeSelf();
        }
        if (clickAt >= 0 || shownAt < 0 || frame != shownAt + 30) return;
        // A second after it opened, as a player reads it: what it shows, then a click.
        const BusElementAssistant* state = BusElementAssistant::_Instance.Get();
        seen.panel = true;
        seen.fine = hud->tilangLabel.Get()->text;
        seen.policeScene = state->sceneTilangGO.Get()->activeInHierarchy();
        seen.view = state->cam.Get()->currentView();
        seen.speed = bus->speed();
        seen.controlTaken = !bus->canControl;
        seen.walletBefore = MoneyManager::_Instance.Get()->money;
        for (const Button* b : panel->GetComponentsInChildren<Button>()) {
            if (b->gameObject().name() != "PayTicketButton") continue;
            const SDL_Point at = WindowPoint(b->gameObject());
            PushClick(at, true);
            PushClick(at, false);
            clickAt = frame;
        }
    });
    ASSERT_EQ(game.Run(GameSetup(options.scene, options.sceneFile)), 0);
    ASSERT_TRUE(seen.panel) << "the ticket panel never showed";
    EXPECT_EQ(seen.fine, "1,000");
    EXPECT_TRUE(seen.policeScene);
    EXPECT_EQ(seen.view, VehicleCamera::DOOR);
    EXPECT_LT(seen.speed, 0.5f) << "the bus stands";
    EXPECT_TRUE(seen.controlTaken);
    ASSERT_GE(clickAt, 0);
    EXPECT_EQ(seen.walletBefore - seen.walletAfter, 1000);
    EXPECT_TRUE(seen.controlBack);
    EXPECT_TRUE(seen.panelGone);
    EXPECT_TRUE(reachedHalte) << "with control back the drive went on";
    std::filesystem::remove(route);
}

}  // namespace
}  // namespace ak
