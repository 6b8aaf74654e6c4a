#pragma once
// The body of a car or bus on wheel colliders: engine, automatic gearbox, brakes and steering.
// The player drives it (keyboard and the dashboard's on-screen controls, read while canControl
// is set) unless aiController hands it to an AI driver, which writes gasInput, brakeInput,
// steerInput and direction itself. Everything runs in the physics step.
//
// Pedals follow the selected direction: forward, gas drives and brake brakes; in reverse
// (direction -1) brake drives backwards and gas brakes, the convention AI drivers rely on. The
// player's pedals are swapped to match, so the player's accelerator always drives. The engine
// drives only while it runs, the power is not cut and someone is at the wheel (an AI driver, or
// the player with canControl set); otherwise both inputs brake, so a brake input of 1 holds
// the car whatever its gear.
//
// Wheels are the WheelColliders below the object when it starts: those ahead of its origin
// steer, those behind it are driven, all of them brake. The Rigidbody is on the same object.
// docs/vehicle.md explains the model and its constants.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "packages/vehicle/DriverInput.h"

namespace ak {

class Rigidbody;
class WheelCollider;

class VehicleController : public Component {
public:
    // ---- configuration (serialized; defaults are a 12 t intercity bus) ----
    bool aiController = false;
    bool canControl = true;
    bool cutGas = false;
    bool runEngineAtStart = true;
    float engineStartDuration = 1.0f;   // seconds of the starting phase
    float maxEngineTorque = 700.0f;     // N·m at the crankshaft
    float minEngineRPM = 700.0f;        // idle
    float peakTorqueRPM = 1400.0f;
    float maxEngineRPM = 2600.0f;
    // The torque converter lets the engine rise to this at full throttle while the car stands.
    float stallRPM = 1400.0f;
    std::vector<float> gearRatios{5.0f, 3.2f, 2.1f, 1.45f, 1.0f};  // reverse uses the first
    float finalDriveRatio = 4.0f;
    float upshiftRPM = 2200.0f;
    float downshiftRPM = 1100.0f;
    float gearShiftDuration = 0.4f;     // seconds without drive per shift
    float maxSpeed = 100.0f;            // km/h; the governor fades the power out over the last 2
    float maxReverseSpeed = 20.0f;      // km/h
    float maxBrakeTorque = 8000.0f;     // N·m per wheel
    float maxSteerAngle = 35.0f;        // degrees, at standstill
    float highSpeedSteerAngle = 12.0f;  // degrees, at maxSpeed
    float steerSpeed = 3.0f;            // the player's steering travels at most this many units per second
    float rollingResistance = 0.01f;    // fraction of the weight
    float dragArea = 5.0f;              // drag coefficient × frontal area, m²

    // ---- inputs (run time) ----
    float gasInput = 0.0f;    // 0..1
    float brakeInput = 0.0f;  // 0..1; 1 holds the car
    float steerInput = 0.0f;  // -1..1, positive right
    int direction = 1;        // 1 forward, -1 reverse; writing it selects the gear
    // Written by the dashboard each frame; read with the keyboard while the player drives.
    DriverInput onScreen;
    // Off while a dashboard's power button stands for the E key: the front end presses the
    // button instead, so whatever else listens to the button (a pump bay) hears the key too.
    bool readPowerKey = true;

    static void Describe(TypeInfo<VehicleController>& t);

    // ---- outputs ----
    // km/h along the car's length, never negative (reversing included).
    float speed() const;
    // 0 is first gear; reverse reads 0 too (direction tells them apart).
    int currentGear() const { return gear_; }
    float engineRPM() const { return rpm_; }
    bool engineRunning() const { return running_; }
    bool engineStarting() const { return starting_; }
    bool changingGear() const { return shiftTimer_ > 0.0f; }
    // The front wheel furthest to the left; null before the car has started or without wheels.
    WheelCollider* frontLeftWheel() const;

    // The power button: an engine that is off starts (engineStarting for engineStartDuration,
    // then running); a running one stops; one that is starting ignores it.
    void TogglePower();
    void StartEngine();
    void KillEngine();
    void ToggleDirection();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void FindWheels();
    void ReadPlayerInput(float dt);
    void UpdateEngine(float dt);
    void UpdateGearbox(float dt);
    void BeginShift() { shiftTimer_ = gearShiftDuration; }
    void Steer() const;
    void Drive() const;
    void Resist() const;

    bool Reversing() const { return direction < 0; }
    float DirectionSign() const { return Reversing() ? -1.0f : 1.0f; }
    bool Driven() const { return running_ && !cutGas && (aiController || canControl); }
    float DrivePedal() const;
    float BrakePedal() const;
    float Ratio() const;
    float DrivenWheelRPM() const;
    float TorqueFactor() const;
    float GovernorFactor() const;
    // m/s along the car's forward axis, negative when rolling backwards.
    float ForwardSpeed() const;

    Ref<Rigidbody> body_;
    std::vector<Ref<WheelCollider>> steeredWheels_;
    std::vector<Ref<WheelCollider>> drivenWheels_;
    std::vector<Ref<WheelCollider>> allWheels_;
    Ref<WheelCollider> frontLeft_;
    int gear_ = 0;
    int appliedDirection_ = 1;
    float rpm_ = 0.0f;
    float startTimer_ = 0.0f;
    float shiftTimer_ = 0.0f;
    bool running_ = false;
    bool starting_ = false;
};

}  // namespace ak
