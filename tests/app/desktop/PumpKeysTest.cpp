// The fuel purchase by keys and by the controller, whose buttons press the same keys (Back is E,
// A is Return, D-pad right is Escape; its left stick is the steering axis), through the player's
// controls.
#include <gtest/gtest.h>

#include "app/controls/BusControls.h"
#include "tests/app/desktop/KeyScript.h"
#include "tests/game/road/PumpStage.h"

namespace ak::test {
namespace {

// One frame's length in seconds. The scripts below put a key's down at 0.02 and its up at 0.04, so
// each press spans one frame.
constexpr float DT = 0.02f;

struct PumpKeys : PumpStage {
    // Brings the bus to the open prompt with 50 litres in a tank of 200. The slider numbers below
    // rest on that quarter. It returns void because gtest's ASSERT macros need it.
    void Arrived() {
        Station();
        GameObject::Create("Controls").AddComponent<BusControls>();
        Frames(1);
        Tank(200, 50);
        Bay();
        Arrive();
        ASSERT_TRUE(Prompt());
    }
    // Times in the lines count from the start of this call, so `seconds` has to outlast the last
    // line or a key or the axis would stay held.
    void Keys(const std::string& lines, float seconds) { FeedKeys(rt, lines, seconds, DT); }
};

TEST_F(PumpKeys, EOpensTheSteeringAxisSlidesAndReturnBuys) {
    Arrived();
    Keys("0.02 key down E\n0.04 key up E\n", 0.1f);
    ASSERT_TRUE(PanelOpen()) << "the key pressed the engine button the bay listens to";
    EXPECT_FALSE(vehicle->engineRunning()) << "and switched the engine off";
    EXPECT_FALSE(Prompt());

    Keys("0.02 axis Horizontal 1\n0.52 axis Horizontal 0\n", 0.6f);
    EXPECT_NEAR(slider->value(), 0.5f, 0.02f) << "half the range a second from the quarter the tank held";
    // A full second to the left would take the slider from 0.5 to 0, so stopping at 0.25 shows the
    // lower limit.
    Keys("0.02 axis Horizontal -1\n1.02 axis Horizontal 0\n", 1.1f);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f) << "never below the level the panel opened at";
    // Back up to about 0.5: a quarter of 200 litres is bought, 50, and the slider's tolerance of
    // 0.02 is 4 litres.
    Keys("0.02 axis Horizontal 1\n0.52 axis Horizontal 0\n", 0.6f);
    const float litres = station->amount;
    const int price = static_cast<int>(station->price);
    EXPECT_NEAR(litres, 50.0f, 4.0f);

    const int before = wallet->money;
    Keys("0.02 key down Return\n0.04 key up Return\n", 0.1f);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(wallet->money, before - price);
    // The money is checked at once, but the fuel is read only after three more seconds.
    Seconds(3);
    EXPECT_NEAR(BusElementAssistant::Fuel(), 50.0f + litres, 1.0f);
}

// The controller: Back presses the engine button, D-pad right closes, A buys.
TEST_F(PumpKeys, TheControllersBackOpensDPadRightClosesAndABuys) {
    Arrived();
    const int before = wallet->money;
    PressPad(rt, SDL_CONTROLLER_BUTTON_BACK, DT);
    ASSERT_TRUE(PanelOpen());
    PressPad(rt, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, DT);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(wallet->money, before);
    // The first Back also switched the engine off, so this one starts it and only the third opens
    // the panel again.
    PressPad(rt, SDL_CONTROLLER_BUTTON_BACK, DT);
    EXPECT_FALSE(PanelOpen()) << "this press starts the engine";
    Seconds(3);
    PressPad(rt, SDL_CONTROLLER_BUTTON_BACK, DT);
    ASSERT_TRUE(PanelOpen());
    Keys("0.02 axis Horizontal 1\n0.52 axis Horizontal 0\n", 0.6f);
    const int price = static_cast<int>(station->price);
    // With a price of zero the wallet check below would pass without a purchase.
    ASSERT_GT(price, 0);
    PressPad(rt, SDL_CONTROLLER_BUTTON_A, DT);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(wallet->money, before - price);
}

TEST_F(PumpKeys, EscapeClosesThePanelWithoutBuying) {
    Arrived();
    Keys("0.02 key down E\n0.04 key up E\n", 0.1f);
    ASSERT_TRUE(PanelOpen());
    const int before = wallet->money;
    Keys("0.02 key down Escape\n0.04 key up Escape\n", 0.1f);
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(moneyPanel->activeSelf()) << "the transaction is closed";
    EXPECT_EQ(wallet->money, before);
    // Compared exactly, since not a drop may have been added.
    EXPECT_FLOAT_EQ(BusElementAssistant::Fuel(), 50.0f);
}

}  // namespace
}  // namespace ak::test
