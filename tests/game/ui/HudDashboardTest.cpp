// The vehicle package's on-screen dashboard inside the driving HUD, connected as the game
// connects them at start-up (VehicleWiring): the gear indicator follows the gear control, the
// steering wheel re-reads its place when the HUD moves the controls, the cabin view turns only
// for a finger on the empty screen area, and the power picture follows the engine.
#include <gtest/gtest.h>

#include "app/controls/DragGestures.h"
#include "engine/input/Input.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Slider.h"
#include "game/infra/VehicleWiring.h"
#include "game/save/SaveStoreManager.h"
#include "packages/vehicle/Dashboard.h"
#include "packages/vehicle/HoldButton.h"
#include "packages/vehicle/SteeringWheel.h"
#include "packages/vehicle/VehicleHooks.h"
#include "packages/vehicle/VehicleSettings.h"
#include "tests/game/ui/HudStage.h"

namespace ak::test {
namespace {

// On the HUD's 1280 x 720 canvas: pedals and a 200-unit steering wheel where the HUD puts
// them, a gear slider, a power button bound to the engine and the power picture, and the
// empty screen area behind them all. The wheel steers (saved method 1).
struct Cockpit : HudStage {
    Dashboard* dashboard = nullptr;
    SteeringWheel* wheel = nullptr;
    Slider* gearSlider = nullptr;
    Button* power = nullptr;
    EventTrigger* touchArea = nullptr;
    EventTrigger* gasPedal = nullptr;

    void SetUp() override {
        HudStage::SetUp();
        VehicleWiring::Connect();
        SaveStoreManager::SteerInput(1);
        Runtime::ConstructionScope scope;
        Hud();
        GameObject& area = Child("TouchArea");
        touchArea = &area.AddComponent<EventTrigger>();
        touchArea->onPointerDown.AddBinding(Ref<UIManager>(hud), "ToggleTouch", true);
        touchArea->onPointerUp.AddBinding(Ref<UIManager>(hud), "ToggleTouch", false);
        area.transform().SetAsFirstSibling();
        GameObject& board = GameObject::Create("DashboardControls", hud->transform());
        board.SetActive(false);
        dashboard = &board.AddComponent<Dashboard>();
        dashboard->vehicle = vehicle;
        gasPedal = &hud->gasControl.Get()->gameObject().AddComponent<EventTrigger>();
        dashboard->gasPedal = &hud->gasControl.Get()->gameObject().AddComponent<HoldButton>();
        hud->brakeControl.Get()->gameObject().AddComponent<EventTrigger>();
        dashboard->brakePedal = &hud->brakeControl.Get()->gameObject().AddComponent<HoldButton>();
        GameObject& steering = hud->directionControl.Get()->gameObject();
        steering.GetComponent<RectTransform>()->sizeDelta = {200, 200};
        steering.AddComponent<EventTrigger>();
        wheel = &steering.AddComponent<SteeringWheel>();
        dashboard->steeringWheel = wheel;
        gearSlider = &Child("GearSlider").AddComponent<Slider>();
        dashboard->gearSlider = gearSlider;
        power = &Child("PowerButton").AddComponent<Button>();
        power->onClick.AddBinding(Ref<UIManager>(hud), "TogglePowerButton");
        dashboard->powerButton = power;
        board.SetActive(true);
        GameObject::Create("Gestures").AddComponent<DragGestures>();
    }
    void TearDown() override {
        VehicleHooks::Clear();
        VehicleSettings::useSteeringWheel = VehicleSettings::useAccelerometer = false;
    }

    // A finger put on the wheel at `from` (canvas units, offset from its centre) and moved to `to`.
    void DragWheel(const Vector2& centre, const Vector2& from, const Vector2& to) {
        Input::State().BeginTouch(0, centre + from);
        Frames(1);
        wheel->GetComponent<EventTrigger>()->PointerDown();
        Input::State().MoveTouch(0, centre + to);
        Frames(1);
    }
    float Yaw() const { return camera->transform().eulerAngles().y; }
};

TEST_F(Cockpit, TheGearIndicatorFollowsTheGearControl) {
    Frames(1);
    gearSlider->SetValue(1);
    Frames(1);
    EXPECT_LT(hud->gear.Get()->transform().localScale().y, 0.0f);
    EXPECT_EQ(hud->gearText.Get()->text, "R");
    EXPECT_EQ(hud->gearText.Get()->color, Color::Red());
    gearSlider->SetValue(0);
    Frames(1);
    EXPECT_GT(hud->gear.Get()->transform().localScale().y, 0.0f);
    EXPECT_EQ(hud->gearText.Get()->text, "D");
    EXPECT_EQ(hud->gearText.Get()->color, Color::Green());
}

// Fresh install: the wheel sits bottom-left. The standard-side toggle moves it bottom-right, and
// a drag then turns it about its new centre.
TEST_F(Cockpit, TheWheelReinitialisesWhereThePositionToggleMovesIt) {
    Frames(1);
    const Vector2 oldCentre{220, 227};
    DragWheel(oldCentre, {0, 80}, {80, 0});
    ASSERT_TRUE(wheel->held());

    side[1]->Press();
    EXPECT_FALSE(wheel->held());
    EXPECT_EQ(wheel->angle(), 0.0f);
    Input::State().EndTouch(0, oldCentre);
    Frames(1);

    const Vector2 newCentre{1280 - 220, 227};
    DragWheel(newCentre, {0, 80}, {80, 0});
    EXPECT_NEAR(wheel->angle(), 90.0f, 0.5f) << "turned about its new centre";
}

// A finger on the accelerator is a touch too, but only one on the empty area turns the view.
TEST_F(Cockpit, TheCabinViewTurnsOnlyForAFingerOnTheEmptyArea) {
    Frames(1);
    camera->SwitchView(VehicleCamera::CABIN);
    Frames(1);
    const float straight = Yaw();
    const auto drag = [&](EventTrigger& under) {
        Input::State().BeginTouch(0, {640, 400});
        under.PointerDown();
        Frames(1);
        for (int i = 0; i < 10; ++i) {
            Input::State().MoveTouch(0, {650.0f + 10.0f * static_cast<float>(i), 400});
            Frames(1);
        }
        const float turned = Yaw();
        under.PointerUp();
        Input::State().EndTouch(0, {760, 400});
        Frames(60);
        return turned;
    };
    EXPECT_NEAR(drag(*gasPedal), straight, 0.01f) << "a finger on a pedal";
    EXPECT_GT(std::abs(drag(*touchArea) - straight), 5.0f) << "a finger on the empty area";
}

TEST_F(Cockpit, ThePowerPictureFollowsTheEngineOneAndAHalfSecondsLater) {
    Frames(1);
    ASSERT_TRUE(vehicle->engineRunning());
    power->Press();
    EXPECT_FALSE(vehicle->engineRunning());
    Seconds(1.4f);
    EXPECT_EQ(hud->powerBtnImg.Get()->sprite, "");
    Seconds(0.2f);
    EXPECT_EQ(hud->powerBtnImg.Get()->sprite, "power-on") << "off: the picture of what pressing does";
    power->Press();
    Seconds(1.6f);
    EXPECT_EQ(hud->powerBtnImg.Get()->sprite, "power-off");
}

}  // namespace
}  // namespace ak::test
