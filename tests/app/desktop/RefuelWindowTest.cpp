// The refuelling drive in a real window (under Xvfb in CI): content/scripts/refuel.json as
// headless runs it, with screenshots at the pump; and the purchase made with the mouse.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/GameSetup.h"
#include "app/desktop/DesktopGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/BusElementAssistant.h"
#include "game/core/MoneyManager.h"
#include "game/road/SPBUManager.h"
#include "tests/app/desktop/WindowTestSupport.h"
#include "tests/packages/savefile/TempDataFolder.h"

namespace ak {
namespace {

using test::PushClick;
using test::WindowPoint;

// Queues a mouse move with the left button marked as held, which is how SDL reports a drag. SDL
// copies the event into its queue, so the local one may go out of scope.
void PushMotion(const SDL_Point& at) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = at.x;
    e.motion.y = at.y;
    SDL_PushEvent(&e);
}

// False for an empty reference too, and for an object whose parent is hidden, as activeInHierarchy
// looks beyond the object's own switch.
bool Shown(const Ref<GameObject>& object) {
    const GameObject* o = object.Get();
    return o && o->activeInHierarchy();
}

// What the drive showed at the pump, seen frame by frame.
struct PumpWatch {
    // The two flags stay true once set, so a prompt or gauge seen in a single frame counts. The -1
    // values mean that the purchase panel has not opened yet.
    bool prompt = false;
    bool gauge = false;
    float fuelAtOpen = -1.0f;
    int walletAtOpen = -1;
    long openedAt = -1;

    // Called once a frame from the observer. Frames before the station exists are passed over.
    void See(long frame) {
        const SPBUManager* station = SPBUManager::_Instance.Get();
        if (!station) return;
        prompt = prompt || Shown(station->spbuWarning);
        gauge = gauge || (station->isRefill && station->refillImage.Get()->gameObject().activeInHierarchy());
        // Only the first opening is recorded. Later frames must not overwrite the wallet, which
        // the purchase lowers and the tests compare against.
        if (openedAt < 0 && Shown(station->spbuAmount)) {
            openedAt = frame;
            fuelAtOpen = BusElementAssistant::Fuel();
            walletAtOpen = MoneyManager::_Instance.Get()->money;
        }
    }
};

// Sets no frame limit or step of its own; the mouse test's route ends with "quit".
RunOptions Window(const std::string& script) {
    RunOptions options;
    options.frontEnd = FrontEnd::Desktop;
    options.scene = "TestTown";
    options.script = script;
    return options;
}

class RefuelWindow : public testing::Test {
protected:
    // The audio driver is chosen before any game is made, so no sound device is needed. A skip
    // here also keeps the test body from running.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!DesktopGame::DisplayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
    }
    // gtest builds a new fixture for each test, so this is in place before the game starts and
    // goes after the body ends.
    TempDataFolder data;
};

// The drive fills a third of the 65-litre tank to full for 10833 and leaves the pictures of the
// prompt, the panel and the refill.
TEST_F(RefuelWindow, TheRefuellingDriveFillsAThirdOfATankToFull) {
    // The process id keeps test runs going on at the same time out of each other's pictures.
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / ("ak-refuel-" + std::to_string(getpid()));
    std::filesystem::create_directories(shots);
    RunOptions options = Window("content/scripts/refuel.json");
    options.screenshots = {{23.0, (shots / "prompt.png").string()}, {24.8, (shots / "panel.png").string()},
                           {27.0, (shots / "refill.png").string()}};
    DesktopGame game(options);
    game.SetPacing(false);
    PumpWatch watch;
    game.SetFrameObserver([&](long frame) {
        if (frame == 1) test::PinGraphicsDrivers();
        watch.See(frame);
    });
    ASSERT_EQ(game.Run(GameSetup(options.scene, options.sceneFile)), 0);
    EXPECT_TRUE(watch.prompt);
    EXPECT_TRUE(watch.gauge);
    // A third of 65 litres is 21.67, read in the frame the panel opened, before any fuel is
    // bought.
    EXPECT_NEAR(watch.fuelAtOpen, 65.0f / 3.0f, 0.01f);
    EXPECT_EQ(watch.walletAtOpen, 1000000);
    for (const char* name : {"prompt.png", "panel.png", "refill.png"}) {
        // The size tells a real picture from an empty file; file_size throws if the picture was
        // never written.
        EXPECT_GT(std::filesystem::file_size(shots / name), 10000u) << name;
    }
    std::filesystem::remove_all(shots);
}

// The mouse drags the slider to its full end and clicks Buy.
TEST_F(RefuelWindow, TheMouseDragsTheSliderAndBuys) {
    const std::string route = (std::filesystem::temp_directory_path() / ("ak-refuel-mouse-" + std::to_string(getpid()) + ".json")).string();
    // 33.3333 % of 65 litres leaves 43.33 to buy. The route itself never buys: its eight-second
    // wait is the time in which the observer's mouse steps and the refill take place.
    std::ofstream(route) << R"({"inputs": ["start the engine", "drive to PumpBayA", "stop in the zone",
        "set the fuel to 33.3333 %", "press /Canvas/Hud/PowerButton", "wait 8 seconds", "quit"]})";
    RunOptions options = Window(route);
    DesktopGame game(options);
    game.SetPacing(false);
    PumpWatch watch;
    int walletAfter = -1;
    float fuelAfter = -1.0f;
    // The mouse steps are timed in frames from the panel's opening and lie two or more frames
    // apart, so that press, drag and release reach the game in separate frames.
    game.SetFrameObserver([&](long frame) {
        if (frame == 1) test::PinGraphicsDrivers();
        watch.See(frame);
        const SPBUManager* station = SPBUManager::_Instance.Get();
        if (!station || watch.openedAt < 0) return;
        // Pressed on the slider, dragged past its full end, let go; then a click on Buy.
        const GameObject& slider = station->amountSlider.Get()->gameObject();
        SDL_Point end = WindowPoint(slider, 1.0f);
        // 80 pixels beyond the full end, so the slider has to hold at its maximum.
        end.x += 80;
        // Pressed at 0.8 rather than at the end: if the drag did nothing, less than a full tank
        // would be bought and the price check would fail.
        if (frame == watch.openedAt + 10) PushClick(WindowPoint(slider, 0.8f), true);
        if (frame == watch.openedAt + 12) PushMotion(end);
        if (frame == watch.openedAt + 14) PushClick(end, false);
        for (const Transform* child : station->spbuAmount.Get()->transform().children()) {
            if (child->gameObject().name() != "PumpBuyButton") continue;
            if (frame == watch.openedAt + 20) PushClick(WindowPoint(child->gameObject()), true);
            if (frame == watch.openedAt + 22) PushClick(WindowPoint(child->gameObject()), false);
        }
        // Overwritten each frame after the opening, so the checks after Run see the values of the
        // last observed frame.
        walletAfter = MoneyManager::_Instance.Get()->money;
        fuelAfter = BusElementAssistant::Fuel();
    });
    ASSERT_EQ(game.Run(GameSetup(options.scene, options.sceneFile)), 0);
    ASSERT_GE(watch.openedAt, 0) << "the engine button never opened the purchase";
    // 43.33 litres at 250 come to 10833 in whole money.
    EXPECT_EQ(watch.walletAtOpen - walletAfter, 10833) << "43.33 litres at 250";
    EXPECT_NEAR(fuelAfter, 65.0f, 0.3f);
    std::filesystem::remove(route);
}

}  // namespace
}  // namespace ak
