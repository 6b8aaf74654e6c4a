// The README's first trip in a real window (under Xvfb in CI), closed with the mouse.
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
#include "game/core/GameManager.h"
#include "game/core/MoneyManager.h"
#include "game/ui/UIManager.h"
#include "tests/app/desktop/WindowTestSupport.h"
#include "tests/packages/savefile/TempDataFolder.h"

namespace ak {
namespace {

using test::PushClick;
using test::WindowPoint;

// The README's first trip in the window: it ends at terminal B with the result panel showing the
// three bonuses, and a mouse click on its continue button credits the wallet with exactly the
// shown total and starts the next trip. The route is the README's without its own press of the
// button, which the mouse makes here.
TEST(DesktopWindow, TheFirstTripEndsWithTheResultAndAClickOnContinuePaysTheShownTotal) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!DesktopGame::DisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
    TempDataFolder data;
    const std::string route = (std::filesystem::temp_directory_path() / "ak-first-trip-by-mouse.json").string();
    std::ofstream(route) << R"({"inputs": ["start the engine", "drive to Halte-01", "stop in the zone", "open the door",
        "wait until boarded", "close the door", "drive to TerminalB", "stop in the zone", "open the door",
        "wait 5 seconds", "quit"]})";
    RunOptions options;
    options.frontEnd = FrontEnd::Desktop;
    options.scene = "TestTown";
    options.script = route;
    options.dt = 1.0f / 30.0f;
    options.frames = 30 * 200;
    DesktopGame game(options);
    game.SetPacing(false);
    int tripsEnded = 0, tripsStarted = 0, walletShown = -1, total = -1, walletAfter = -1;
    std::string passengerBonus, distanceBonus, teloletBonus;
    long shownAt = -1, clickAt = -1;
    const EventToken ended = GameManager::OnTripEnd.Add([&] { ++tripsEnded; });
    const EventToken started = GameManager::OnTripStart.Add([&] { ++tripsStarted; });
    game.SetFrameObserver([&](long frame) {
        if (frame == 1) test::PinGraphicsDrivers();
        const UIManager* hud = UIManager::Instance.Get();
        const GameObject* result = hud ? hud->resultGO.Get() : nullptr;
        if (!result) return;
        if (result->activeSelf() && shownAt < 0) shownAt = frame;
        if (clickAt >= 0 || shownAt < 0 || frame != shownAt + 30) {
            if (clickAt >= 0 && frame == clickAt + 2) walletAfter = MoneyManager::_Instance.Get()->money;
            return;
        }
        // A second after it opened, as a player reads it: what it shows, then a click.
        walletShown = MoneyManager::_Instance.Get()->money;
        total = hud->total;
        passengerBonus = hud->passengerBonusResult.Get()->text;
        distanceBonus = hud->distanceBonusResult.Get()->text;
        teloletBonus = hud->teloletBonusResult.Get()->text;
        for (const Button* b : result->GetComponentsInChildren<Button>()) {
            if (b->gameObject().name() != "ContinueButton") continue;
            const SDL_Point at = WindowPoint(b->gameObject());
            PushClick(at, true);
            PushClick(at, false);
            clickAt = frame;
        }
    });
    ASSERT_EQ(game.Run(GameSetup(options.scene, options.sceneFile)), 0);
    GameManager::OnTripEnd.Remove(ended);
    GameManager::OnTripStart.Remove(started);
    EXPECT_EQ(tripsEnded, 1);
    ASSERT_GE(clickAt, 0) << "the result panel never showed";
    EXPECT_NE(passengerBonus, "0");
    EXPECT_NE(distanceBonus, "0");
    EXPECT_EQ(teloletBonus, "0");
    EXPECT_GT(total, 0);
    EXPECT_EQ(walletAfter - walletShown, total) << "the credit is the shown total";
    EXPECT_EQ(tripsStarted, 1) << "closing starts the next trip";
    std::filesystem::remove(route);
}

}  // namespace
}  // namespace ak
