/*
 * Passes the on-screen controls to a car and shows the car's state back on them. OnEnable hooks up
 * the power button and the gear slider and OnDisable undoes it; in between, Update polls the
 * pedals and steering and refreshes the displays. Gear changes take a detour: the slider sets the
 * car's direction, and the next Update finds that it differs from shownReverse_ and reports it.
 * Controls may be left unset, and each use checks for that.
 */
#include "packages/vehicle/Dashboard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "packages/vehicle/HoldButton.h"
#include "packages/vehicle/SteeringWheel.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleHooks.h"
#include "packages/vehicle/VehicleSettings.h"

namespace ak {

namespace {

constexpr float GEAR_FORWARD = 0.0f;
constexpr float GEAR_REVERSE = 1.0f;

// An unset button reads as not pressed.
bool Pressed(const Ref<HoldButton>& button) {
    const HoldButton* b = button.Get();
    return b && b->pressed();
}

float PedalValue(const Ref<HoldButton>& button) { return Pressed(button) ? 1.0f : 0.0f; }

template <class T>
void ShowIf(const Ref<T>& control, bool shown) {
    if (T* c = control.Get()) c->gameObject().SetActive(shown);
}

}  // namespace

void Dashboard::Describe(TypeInfo<Dashboard>& t) {
    t.Field("vehicle", &Dashboard::vehicle)
     .Field("gasPedal", &Dashboard::gasPedal)
     .Field("brakePedal", &Dashboard::brakePedal)
     .Field("steerLeftButton", &Dashboard::steerLeftButton)
     .Field("steerRightButton", &Dashboard::steerRightButton)
     .Field("steeringWheel", &Dashboard::steeringWheel)
     .Field("gearSlider", &Dashboard::gearSlider)
     .Field("powerButton", &Dashboard::powerButton)
     .Field("speedLabel", &Dashboard::speedLabel)
     .Field("rpmGauge", &Dashboard::rpmGauge)
     .Field("accelerometerSensitivity", &Dashboard::accelerometerSensitivity);
}

void Dashboard::OnEnable() {
    const VehicleController* car = vehicle.Get();
    // Taken from the car before the slider is placed, so enabling the dashboard does not count as
    // a gear change and does not call the hook.
    shownReverse_ = car && car->direction < 0;
    if (Button* button = powerButton.Get()) {
        button->onClick.AddListener(this, &Dashboard::TogglePower);
        // The on-screen button takes the place of the power key while the dashboard is enabled;
        // OnDisable turns the key back on.
        if (VehicleController* v = vehicle.Get()) v->readPowerKey = false;
    }
    if (Slider* slider = gearSlider.Get()) {
        slider->SetValueWithoutNotify(shownReverse_ ? GEAR_REVERSE : GEAR_FORWARD);
        slider->onValueChanged.AddListener(this, &Dashboard::SelectGear);
    }
}

void Dashboard::OnDisable() {
    if (Button* button = powerButton.Get()) button->onClick.RemoveListener(this, &Dashboard::TogglePower);
    if (VehicleController* v = vehicle.Get()) v->readPowerKey = true;
    if (Slider* slider = gearSlider.Get()) slider->onValueChanged.RemoveListener(this, &Dashboard::SelectGear);
    // Update no longer overwrites the input once disabled, so a pedal held at that moment would
    // otherwise stay pressed in the car.
    if (VehicleController* car = vehicle.Get()) car->onScreen = {};
}

void Dashboard::Update() {
    VehicleController* car = vehicle.Get();
    if (!car) return;
    ShowSteeringMethod();
    // Written whole every frame, so a control that is let go falls back to 0 without needing an
    // event.
    car->onScreen = {PedalValue(gasPedal), PedalValue(brakePedal), Steering()};
    FollowDirection(*car);
    ShowReadouts(*car);
}

void Dashboard::TogglePower() {
    if (VehicleController* car = vehicle.Get()) car->TogglePower();
}

void Dashboard::SelectGear(float value) {
    VehicleController* car = vehicle.Get();
    if (!car) return;
    if (!car->canControl) {
        // With control locked, the slider goes back to the gear last shown and the car's direction
        // is left alone.
        if (Slider* slider = gearSlider.Get()) slider->SetValueWithoutNotify(shownReverse_ ? GEAR_REVERSE : GEAR_FORWARD);
        return;
    }
    // The switch point is the middle, 0.5: a value of 0.3 means forward, 0.5 and above reverse.
    // shownReverse_ is deliberately not updated here, since FollowDirection needs the difference
    // to notice the change and call the hook.
    car->direction = value >= 0.5f * (GEAR_FORWARD + GEAR_REVERSE) ? -1 : 1;
}

void Dashboard::FollowDirection(const VehicleController& car) {
    const bool reverse = car.direction < 0;
    if (reverse == shownReverse_) return;
    shownReverse_ = reverse;
    // Setting the slider without notifying keeps this update from coming back through SelectGear
    // as if the player had moved it.
    if (Slider* slider = gearSlider.Get()) slider->SetValueWithoutNotify(reverse ? GEAR_REVERSE : GEAR_FORWARD);
    if (VehicleHooks::onReverseGearChanged) VehicleHooks::onReverseGearChanged();
}

// ---- steering -------------------------------------------------------------------------------

void Dashboard::ShowSteeringMethod() const {
    // If both settings are on, the wheel wins, here and in Steering(); the two must agree, or the
    // visible control would not be the one that steers.
    const bool buttons = !VehicleSettings::useSteeringWheel && !VehicleSettings::useAccelerometer;
    ShowIf(steeringWheel, VehicleSettings::useSteeringWheel);
    ShowIf(steerLeftButton, buttons);
    ShowIf(steerRightButton, buttons);
}

float Dashboard::Steering() const {
    if (VehicleSettings::useSteeringWheel) {
        const SteeringWheel* wheel = steeringWheel.Get();
        return wheel ? wheel->input() : 0.0f;
    }
    if (VehicleSettings::useAccelerometer) {
        // At a sensitivity of 2, a sideways 0.3 steers 0.6, and 0.5 or more is full lock.
        return Mathf::Clamp(Input::acceleration().x * accelerometerSensitivity, -1.0f, 1.0f);
    }
    // Right alone gives 1, left alone -1, and both together cancel to 0.
    return PedalValue(steerRightButton) - PedalValue(steerLeftButton);
}

void Dashboard::ShowReadouts(const VehicleController& car) const {
    if (Text* label = speedLabel.Get()) label->SetText(std::to_string(std::lround(car.speed())));
    // The floor of 1 avoids dividing by zero when the car's maximum is 0; normally 3500 of 7000
    // fills the gauge to 0.5.
    if (Image* gauge = rpmGauge.Get()) gauge->SetFillAmount(car.engineRPM() / std::max(car.maxEngineRPM, 1.0f));
}

}  // namespace ak
