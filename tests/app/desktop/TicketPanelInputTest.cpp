// The ticket panel pays by the keyboard and the game controller as by a finger: the red-light
// drive of the test town up to the open panel, then the Return key or the controller's A.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameSetup.h"
#include "app/drive/ScriptedDrive.h"
#include "app/headless/ScratchDataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "game/core/BusElementAssistant.h"
#include "game/core/MoneyManager.h"
#include "game/ui/UIManager.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/app/desktop/KeyScript.h"

namespace ak::test {
namespace {

// 45 frames make one second, so frame counts below divide by 45 to give seconds.
constexpr float STEP = 1.0f / 45.0f;

enum class Press { ReturnKey, ControllerA };

// Does one half of a press, down or up, so a full press takes two calls. The key goes straight
// into the given input state; the controller's button goes through FeedPadButton and leaves
// `input` unused.
void PressOnce(Press how, InputState& input, bool down) {
    if (how == Press::ReturnKey) {
        if (down) {
            input.PressKey(KeyCode::Return);
        } else {
            input.ReleaseKey(KeyCode::Return);
        }
        return;
    }
    FeedPadButton(SDL_CONTROLLER_BUTTON_A, down);
}

class TicketPanelInput : public ::testing::TestWithParam<Press> {};

// Steps the drive by hand instead of running a whole game, so that the press can be put between
// the script's input and the frame that reads it.
TEST_P(TicketPanelInput, PaysTheFineAndGivesControlBack) {
    const std::filesystem::path script =
        std::filesystem::path(::testing::TempDir()) / ("ticket-input-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(script, std::ios::trunc) << "start the engine\ndrive to /Junction/West140/North/StopLine\n"
                                              "wait until /Junction/West140/North/StopZone is inactive\n"
                                              "wait until /Junction/West140/North/StopZone is active\n"
                                              "run the red light to /Junction/West140/NorthExit\nwait 12 seconds\nquit\n";
    // Declared before the runtime and the drive, so it is destroyed after both of them.
    ScratchDataFolder data;
    Runtime runtime;
    DriveSetup setup;
    setup.script = script.string();
    ScriptedDrive drive(setup);
    ASSERT_TRUE(drive.Load());
    ASSERT_TRUE(GameSetup("TestTown", "")(runtime));
    long shownAt = -1;
    int walletShown = -1;
    // 56 × 45 is 2520 frames. The panel comes near frame 1980, which leaves about 12 seconds for
    // the press and its effects; "quit" may end the loop sooner.
    for (long frame = 0; frame < 56 * 45 && !drive.Stopped(); ++frame) {  // the panel shows at about 44 s
        const UIManager* hud = UIManager::Instance.Get();
        const GameObject* panel = hud ? hud->tilangGO.Get() : nullptr;
        // Looked at before the tick, so it sees what the previous frame opened. The wallet is
        // noted only at the first sight, before the fine is paid.
        if (panel && panel->activeSelf() && shownAt < 0) {
            shownAt = frame;
            walletShown = MoneyManager::_Instance.Get()->money;
        }
        drive.BeforeFrame(STEP);
        // Down one second after the panel shows and up a frame later. Both come after BeforeFrame
        // and before Tick, so the same frame's tick sees the change.
        if (shownAt >= 0 && frame == shownAt + 45) PressOnce(GetParam(), Input::State(), true);
        if (shownAt >= 0 && frame == shownAt + 46) PressOnce(GetParam(), Input::State(), false);
        runtime.Tick(STEP);
        drive.AfterFrame();
    }
    std::filesystem::remove(script);
    ASSERT_GE(shownAt, 0) << "the ticket panel never showed";
    // Read while the runtime is still in scope, as the bus and the panel belong to its scene.
    const VehicleController* bus = BusElementAssistant::Vehicle();
    EXPECT_FALSE(UIManager::Instance.Get()->tilangGO.Get()->activeSelf());
    EXPECT_EQ(walletShown - MoneyManager::_Instance.Get()->money, 1000);
    EXPECT_TRUE(bus->canControl);
    EXPECT_FALSE(bus->cutGas);
}

// The names replace gtest's default numbering, so a failure tells which input it was; they must be
// unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Inputs, TicketPanelInput, ::testing::Values(Press::ReturnKey, Press::ControllerA),
                         [](const auto& info) { return info.param == Press::ReturnKey ? "ReturnKey" : "ControllerA"; });

}  // namespace
}  // namespace ak::test
