/*
 * Feeds pointer presses, touches, keys and tilt into a dashboard and reads back what reaches the
 * car, then checks the other direction, where the gear slider, label and gauge follow the car. The
 * stage builds the scene and wires each control by hand; a test changes an input, runs frames and
 * compares both ends. The gear hook and the steering settings are static, so the stage resets them
 * when it goes.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "packages/vehicle/Dashboard.h"
#include "packages/vehicle/HoldButton.h"
#include "packages/vehicle/SteeringWheel.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleHooks.h"
#include "packages/vehicle/VehicleSettings.h"

namespace ak::test {
namespace {

constexpr float STEP = 0.02f;

// A dashboard on a 1280 × 720 canvas driving a car that stands still; the steering wheel sits
// bottom-right, 200 units across, centred on (1060, 227).
class DashboardStage : public ::testing::Test {
protected:
    // The hook captures `this`, so it is valid only while the stage lives. The single frame after
    // activation lets the dashboard run once before a test body starts.
    DashboardStage() {
        dashboard.vehicle = &car;
        dashboard.gasPedal = &Hold("Gas");
        dashboard.brakePedal = &Hold("Brake");
        dashboard.steerLeftButton = &Hold("Left");
        dashboard.steerRightButton = &Hold("Right");
        dashboard.steeringWheel = &wheel;
        dashboard.gearSlider = &Control("Gear").AddComponent<Slider>();
        dashboard.powerButton = &Control("Power").AddComponent<Button>();
        dashboard.speedLabel = &Control("Speed").AddComponent<Text>();
        dashboard.rpmGauge = &Control("Rpm").AddComponent<Image>();
        VehicleHooks::onReverseGearChanged = [this] { ++gearIcons; };
        dashboard.gameObject().SetActive(true);
        Frames(1);
    }
    // Runs before any member is destroyed, so the hook is cleared while the stage is still whole.
    // The settings would otherwise carry over and hide the steering buttons in the next test.
    ~DashboardStage() override {
        VehicleHooks::Clear();
        VehicleSettings::useSteeringWheel = VehicleSettings::useAccelerometer = false;
    }

    GameObject& Control(const char* name) {
        GameObject& o = GameObject::Create(name, canvas.transform());
        o.AddComponent<RectTransform>();
        return o;
    }
    // Tests press the button by calling PointerDown on this EventTrigger, so it needs no position
    // or size on the canvas.
    HoldButton& Hold(const char* name) {
        GameObject& o = Control(name);
        o.AddComponent<EventTrigger>();
        return o.AddComponent<HoldButton>();
    }
    SteeringWheel& MakeWheel() {
        GameObject& o = Control("Wheel");
        auto& rect = *o.GetComponent<RectTransform>();
        rect.SetAnchor({1, 0});
        // Measured from the bottom-right corner: x = 1280 - 220 = 1060 and y = 227. The tests
        // repeat that point as `centre`, so the two must change together.
        rect.anchoredPosition = {-220, 227};
        rect.sizeDelta = {200, 200};
        o.AddComponent<EventTrigger>();
        return o.AddComponent<SteeringWheel>();
    }
    // Switched off before a component is added, so the dashboard does not come alive until the
    // constructor has assigned its controls.
    static GameObject& Inactive(const char* name) {
        GameObject& o = GameObject::Create(name);
        o.SetActive(false);
        return o;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Tick(STEP);
    }
    // A finger put on the wheel at `from` (canvas units, offset from its centre) and moved to `to`.
    void DragWheel(const Vector2& centre, const Vector2& from, const Vector2& to) {
        // A frame passes between the touch and the pointer event, so the press finds the finger
        // already at `from`. The second frame lets the wheel see it at `to`. The touch stays down;
        // the caller has to end it.
        Input::State().BeginTouch(0, centre + from);
        Frames(1);
        wheel.GetComponent<EventTrigger>()->PointerDown();
        Input::State().MoveTouch(0, centre + to);
        Frames(1);
    }

    // Members are initialised in this order: the runtime before the objects living in it, and the
    // canvas before the wheel, because MakeWheel parents the wheel to it.
    Runtime rt;
    VehicleController& car = GameObject::Create("Bus").AddComponent<VehicleController>();
    GameObject& canvas = [] () -> GameObject& {
        GameObject& o = GameObject::Create("Canvas");
        o.AddComponent<Canvas>();
        return o;
    }();
    SteeringWheel& wheel = MakeWheel();
    Dashboard& dashboard = Inactive("Dashboard").AddComponent<Dashboard>();
    int gearIcons = 0;
};

// Slider value 1 is reverse and 0 is forward. The direction can change through the slider, the
// keyboard or code; each way raises the count by one, and moving the slider to match must not
// count again.
TEST_F(DashboardStage, EachChangeBetweenForwardAndReverseCallsTheGearIconOnce) {
    Slider& gear = *dashboard.gearSlider.Get();
    gear.SetValue(1);
    Frames(1);
    EXPECT_EQ(car.direction, -1);
    EXPECT_EQ(gearIcons, 1);

    // Writing the value it already has must leave the count at 1 over three frames: the hook
    // answers a change of direction, not a write to the slider.
    gear.SetValue(1);
    Frames(3);
    EXPECT_EQ(gearIcons, 1) << "no change, no call";

    Input::State().PressKey(KeyCode::R);
    Frames(1);
    Input::State().ReleaseKey(KeyCode::R);
    EXPECT_EQ(car.direction, 1);
    EXPECT_EQ(gearIcons, 2) << "the keyboard's change";
    EXPECT_EQ(gear.value(), 0.0f) << "the gear control follows";

    car.direction = -1;
    Frames(1);
    EXPECT_EQ(gearIcons, 3) << "a change made by code";
    EXPECT_EQ(gear.value(), 1.0f);
}

// The slider is only a request. With canControl off, the 1 written here is put back to 0 within a
// frame.
TEST_F(DashboardStage, TheGearControlStaysPutWhileControlIsTakenAway) {
    car.canControl = false;
    dashboard.gearSlider.Get()->SetValue(1);
    Frames(1);
    EXPECT_EQ(car.direction, 1);
    EXPECT_EQ(dashboard.gearSlider.Get()->value(), 0.0f);
    EXPECT_EQ(gearIcons, 0);
}

// The wheel wins over the tilt when both flags are set, and the buttons count only when neither
// is. A quarter turn gives 90 / 270 = 1/3, and a tilt of 0.2 gives 0.4, twice the reading.
TEST_F(DashboardStage, TheSteeringMethodPicksTheControlAndTheInput) {
    struct Case {
        bool steeringWheel;
        bool accelerometer;
        bool wheelShown;
        bool buttonsShown;
        float steer;
    };
    // Inputs fed in every case: right button held, device tilted by 0.2 g, wheel a quarter
    // turn clockwise (a third of its 270 degrees).
    const Case cases[] = {{false, false, false, true, 1.0f},
                          {true, false, true, false, 1.0f / 3.0f},
                          {false, true, false, false, 0.4f},
                          {true, true, true, false, 1.0f / 3.0f}};
    const Vector2 centre{1060, 227};
    Input::State().SetAcceleration({0.2f, 0, 0});
    for (const Case& c : cases) {
        VehicleSettings::useSteeringWheel = c.steeringWheel;
        VehicleSettings::useAccelerometer = c.accelerometer;
        // This frame shows or hides the controls for the new settings, so the wheel is active
        // before a finger is put on it.
        Frames(1);
        // Pressed even where the button is hidden: a steer of 1 in those cases would reveal that a
        // hidden button still drives the car.
        dashboard.steerRightButton.Get()->GetComponent<EventTrigger>()->PointerDown();
        if (c.wheelShown) DragWheel(centre, {0, 80}, {80, 0});
        Frames(1);
        EXPECT_EQ(wheel.gameObject().activeSelf(), c.wheelShown);
        EXPECT_EQ(dashboard.steerRightButton.Get()->gameObject().activeSelf(), c.buttonsShown);
        EXPECT_NEAR(car.onScreen.steer, c.steer, 0.02f) << "wheel " << c.steeringWheel << " tilt " << c.accelerometer;
        Input::State().EndTouch(0, centre);
        Frames(1);
    }
}

TEST_F(DashboardStage, LetGoTheWheelSpringsBack) {
    VehicleSettings::useSteeringWheel = true;
    Frames(1);
    const Vector2 centre{1060, 227};
    // From the top of the wheel to its left edge is a quarter turn anticlockwise, hence -90 / 270
    // = -1/3.
    DragWheel(centre, {0, 80}, {-80, 0});
    EXPECT_NEAR(wheel.input(), -1.0f / 3.0f, 0.01f);
    Input::State().EndTouch(0, centre);
    // Twenty frames are 0.4 s. The angle must then be exactly 0, so a return that only creeps
    // towards the centre would fail.
    Frames(20);
    EXPECT_EQ(wheel.angle(), 0.0f);
}

TEST_F(DashboardStage, PedalsPowerButtonAndReadouts) {
    EventTrigger& gas = *dashboard.gasPedal.Get()->GetComponent<EventTrigger>();
    gas.PointerDown();
    Frames(1);
    EXPECT_EQ(car.onScreen.gas, 1.0f);
    gas.PointerUp();
    dashboard.brakePedal.Get()->GetComponent<EventTrigger>()->PointerDown();
    Frames(1);
    EXPECT_EQ(car.onScreen.gas, 0.0f);
    EXPECT_EQ(car.onScreen.brake, 1.0f);

    ASSERT_TRUE(car.engineRunning());
    // The button acts at once, without a frame. The second press only begins the start; the 60
    // frames, 1.2 s, give the engine time to reach idle, which the gauge shows as a share of the
    // maximum.
    dashboard.powerButton.Get()->Press();
    EXPECT_FALSE(car.engineRunning());
    dashboard.powerButton.Get()->Press();
    EXPECT_TRUE(car.engineStarting());
    Frames(60);
    EXPECT_EQ(dashboard.speedLabel.Get()->text, "0");
    EXPECT_NEAR(dashboard.rpmGauge.Get()->fillAmount(), car.minEngineRPM / car.maxEngineRPM, 1e-3f);

    // The brake pedal is still held and no frame follows, so the switch-off itself has to clear
    // the input.
    dashboard.gameObject().SetActive(false);
    EXPECT_EQ(car.onScreen.brake, 0.0f) << "a dashboard that goes away lets go of the car";
}

}  // namespace
}  // namespace ak::test
