#pragma once
// The on-screen dashboard of the player's car: pedals, the steering control of the chosen
// method (VehicleSettings: the steering wheel, tilting, or the left and right buttons), the gear
// control, the power button and the speed and engine-speed readouts.
//
// Each frame it writes what its controls ask into the car's onScreen input, shows only the
// steering control of the current method, and keeps the gear control on the car's direction.
// Each change of the car between forward and reverse (from the gear control, the keyboard or
// code) calls VehicleHooks::onReverseGearChanged once. While the car's control flag is cleared
// the gear control is held where it is.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Button;
class HoldButton;
class Image;
class Slider;
class SteeringWheel;
class Text;
class VehicleController;

class Dashboard : public Component {
public:
    // ---- configuration (serialized) ----
    Ref<VehicleController> vehicle;
    Ref<HoldButton> gasPedal;
    Ref<HoldButton> brakePedal;
    Ref<HoldButton> steerLeftButton;
    Ref<HoldButton> steerRightButton;
    Ref<SteeringWheel> steeringWheel;
    Ref<Slider> gearSlider;   // 0 forward ("D"), 1 reverse ("R")
    Ref<Button> powerButton;
    Ref<Text> speedLabel;     // whole km/h
    Ref<Image> rpmGauge;      // filled to engineRPM / maxEngineRPM
    // Steering per unit of sideways acceleration (g) when tilting steers.
    float accelerometerSensitivity = 2.0f;

    static void Describe(TypeInfo<Dashboard>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void TogglePower();
    void SelectGear(float value);
    void ShowSteeringMethod() const;
    float Steering() const;
    void FollowDirection(const VehicleController& car);
    void ShowReadouts(const VehicleController& car) const;

    bool shownReverse_ = false;
};

}  // namespace ak
