/*
 * Simulates a drivetrain on wheel colliders, one physics step at a time. FixedUpdate takes the
 * player's input unless an AI driver supplies it, then settles the gear, derives the engine speed
 * from the wheels and the pedal, and finally writes steering, motor and brake torque to the wheels
 * and resistance to the body. The pedal helpers turn the two raw inputs into drive and brake
 * according to direction, engine state and gear shift, so the force code needs no cases of its
 * own. Start has to collect the wheels and the body before any of this has an effect.
 */
#include "packages/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace ak {

namespace {

constexpr float KMH_PER_MS = 3.6f;
constexpr float AIR_DENSITY = 1.2f;            // kg/m³
// Rolling resistance grows to its full value over the first half metre per second, so a car
// at rest is not pushed back and forth.
constexpr float ROLLING_RESISTANCE_SPEED = 0.5f;  // m/s
// The governor fades the power out over this last stretch below the top speed.
constexpr float GOVERNOR_BAND = 2.0f;  // km/h
// Torque at idle and at the rev limit, as fractions of the peak.
constexpr float TORQUE_AT_IDLE = 0.7f;
constexpr float TORQUE_AT_LIMIT = 0.6f;

float Pedal(float value) { return Mathf::Clamp01(value); }

}  // namespace

// Only the configuration is registered here; the driver inputs, direction and readPowerKey are
// run-time state.
void VehicleController::Describe(TypeInfo<VehicleController>& t) {
    t.Field("aiController", &VehicleController::aiController)
     .Field("canControl", &VehicleController::canControl)
     .Field("cutGas", &VehicleController::cutGas)
     .Field("runEngineAtStart", &VehicleController::runEngineAtStart)
     .Field("engineStartDuration", &VehicleController::engineStartDuration)
     .Field("maxEngineTorque", &VehicleController::maxEngineTorque)
     .Field("minEngineRPM", &VehicleController::minEngineRPM)
     .Field("peakTorqueRPM", &VehicleController::peakTorqueRPM)
     .Field("maxEngineRPM", &VehicleController::maxEngineRPM)
     .Field("stallRPM", &VehicleController::stallRPM)
     .Field("gearRatios", &VehicleController::gearRatios)
     .Field("finalDriveRatio", &VehicleController::finalDriveRatio)
     .Field("upshiftRPM", &VehicleController::upshiftRPM)
     .Field("downshiftRPM", &VehicleController::downshiftRPM)
     .Field("gearShiftDuration", &VehicleController::gearShiftDuration)
     .Field("maxSpeed", &VehicleController::maxSpeed)
     .Field("maxReverseSpeed", &VehicleController::maxReverseSpeed)
     .Field("maxBrakeTorque", &VehicleController::maxBrakeTorque)
     .Field("maxSteerAngle", &VehicleController::maxSteerAngle)
     .Field("highSpeedSteerAngle", &VehicleController::highSpeedSteerAngle)
     .Field("steerSpeed", &VehicleController::steerSpeed)
     .Field("rollingResistance", &VehicleController::rollingResistance)
     .Field("dragArea", &VehicleController::dragArea)
     .Operation("TogglePower", &VehicleController::TogglePower)
     .Operation("StartEngine", &VehicleController::StartEngine)
     .Operation("KillEngine", &VehicleController::KillEngine)
     .Operation("ToggleDirection", &VehicleController::ToggleDirection);
}

// ---- engine ---------------------------------------------------------------------------------

void VehicleController::TogglePower() {
    if (starting_) return;
    if (running_) {
        KillEngine();
    } else {
        StartEngine();
    }
}

void VehicleController::StartEngine() {
    if (running_ || starting_) return;
    starting_ = true;
    startTimer_ = 0.0f;
}

// Unlike TogglePower this also breaks off a start in progress. The engine speed drops to zero in
// the next physics step.
void VehicleController::KillEngine() {
    running_ = false;
    starting_ = false;
}

// Only the selection changes here; UpdateGearbox notices the difference from appliedDirection_ and
// makes the shift.
void VehicleController::ToggleDirection() { direction = Reversing() ? 1 : -1; }

void VehicleController::UpdateEngine(float dt) {
    if (starting_) {
        startTimer_ += dt;
        if (startTimer_ >= engineStartDuration) {
            starting_ = false;
            running_ = true;
        }
    }
    if (starting_) {
        // While starting, the engine speed climbs in a straight line to idle: 0.25 s into a 1 s
        // start it reads 175 of 700.
        rpm_ = minEngineRPM * Mathf::Clamp01(startTimer_ / std::max(engineStartDuration, 1e-3f));
        return;
    }
    if (!running_) {
        rpm_ = 0.0f;
        return;
    }
    // The engine turns at the higher of two speeds: what the wheels force on it through the gears,
    // and what the converter allows for the pedal. At rest with half throttle the latter gives 700
    // + 0.5 * 700 = 1050; with wheels at 80 rpm and a ratio of 20 the wheels win with 1600.
    const float converter = minEngineRPM + DrivePedal() * (stallRPM - minEngineRPM);
    rpm_ = Mathf::Clamp(std::max(DrivenWheelRPM() * Ratio(), converter), minEngineRPM, maxEngineRPM);
}

// Two straight lines meet at the peak. With the defaults 1050 rpm gives 0.85, 1400 gives 1 and
// 2000 gives 0.8.
float VehicleController::TorqueFactor() const {
    if (rpm_ <= peakTorqueRPM) {
        return Mathf::Lerp(TORQUE_AT_IDLE, 1.0f, Mathf::InverseLerp(minEngineRPM, peakTorqueRPM, rpm_));
    }
    return Mathf::Lerp(1.0f, TORQUE_AT_LIMIT, Mathf::InverseLerp(peakTorqueRPM, maxEngineRPM, rpm_));
}

// ---- gearbox --------------------------------------------------------------------------------

void VehicleController::UpdateGearbox(float dt) {
    // Tested before the shift timer, so a change of direction takes effect even in the middle of
    // another shift. It drops to first gear and starts a full shift pause of its own.
    if (direction != appliedDirection_) {
        appliedDirection_ = direction;
        gear_ = 0;
        BeginShift();
        return;
    }
    // One shift at a time: no new gear is chosen until the timer runs out, and DrivePedal gives no
    // drive meanwhile.
    if (changingGear()) {
        shiftTimer_ -= dt;
        return;
    }
    if (Reversing()) return;
    // Taken from the wheels rather than rpm_, because the converter holds rpm_ at 1400 or more
    // under full throttle and the downshift at 1100 would not come. The thresholds must lie far
    // enough apart for the new gear not to shift straight back: 2200 in first becomes 1408 in
    // second, still above 1100.
    const float rpm = DrivenWheelRPM() * Ratio();
    // With no ratios this is -1, so the gear stays at 0.
    const int top = static_cast<int>(gearRatios.size()) - 1;
    if (gear_ < top && rpm > upshiftRPM) {
        ++gear_;
        BeginShift();
    } else if (gear_ > 0 && rpm < downshiftRPM) {
        --gear_;
        BeginShift();
    }
}

float VehicleController::Ratio() const {
    // gear_ is used as an index unchecked, so the list must not become shorter than the current
    // gear while driving.
    const float gear = gearRatios.empty() ? 1.0f : gearRatios[static_cast<std::size_t>(gear_)];
    return gear * finalDriveRatio;
}

// ---- pedals and forces ----------------------------------------------------------------------

float VehicleController::DrivePedal() const {
    if (!Driven() || changingGear()) return 0.0f;
    return Pedal(Reversing() ? brakeInput : gasInput);
}

float VehicleController::BrakePedal() const {
    if (!Reversing()) return Pedal(brakeInput);
    // In reverse the brake input is the drive pedal. Once nothing drives the car it counts as a
    // brake again, so whichever input is larger holds it.
    return Pedal(Driven() ? gasInput : std::max(gasInput, brakeInput));
}

float VehicleController::GovernorFactor() const {
    const float limit = Reversing() ? maxReverseSpeed : maxSpeed;
    // Speed along the selected direction, so rolling the opposite way is negative and leaves full
    // power. At 99 km/h with a limit of 100 the factor is 0.5.
    const float along = ForwardSpeed() * KMH_PER_MS * DirectionSign();
    return 1.0f - Mathf::InverseLerp(limit - GOVERNOR_BAND, limit, along);
}

void VehicleController::Steer() const {
    // The lock narrows with speed: at 50 of 100 km/h full input gives 23.5 degrees, halfway
    // between 35 and 12. The lower bound of 1 avoids dividing by a zero maxSpeed.
    const float fraction = Mathf::Clamp01(speed() / std::max(maxSpeed, 1.0f));
    const float angle = Mathf::Clamp(steerInput, -1.0f, 1.0f) * Mathf::Lerp(maxSteerAngle, highSpeedSteerAngle, fraction);
    for (const Ref<WheelCollider>& ref : steeredWheels_) {
        if (WheelCollider* wheel = ref.Get()) wheel->SetSteerAngle(angle);
    }
}

void VehicleController::Drive() const {
    // Full throttle at rest in first gear gives 700 * 1 * 20 = 14000 N·m, shared between the
    // driven wheels. It is written even when zero, so that a wheel does not keep the torque of an
    // earlier step.
    const float torque = maxEngineTorque * TorqueFactor() * DrivePedal() * GovernorFactor() * Ratio() * DirectionSign();
    const float perWheel = drivenWheels_.empty() ? 0.0f : torque / static_cast<float>(drivenWheels_.size());
    for (const Ref<WheelCollider>& ref : drivenWheels_) {
        if (WheelCollider* wheel = ref.Get()) wheel->SetMotorTorque(perWheel);
    }
    // The brake torque is per wheel and is not divided among them.
    const float brake = BrakePedal() * maxBrakeTorque;
    for (const Ref<WheelCollider>& ref : allWheels_) {
        if (WheelCollider* wheel = ref.Get()) wheel->SetBrakeTorque(brake);
    }
}

void VehicleController::Resist() const {
    Rigidbody* body = body_.Get();
    if (!body) return;
    const float v = ForwardSpeed();
    const float weight = body->mass() * glm::length(Physics::gravity());
    // Proportional to speed below 0.5 m/s: at 0.25 m/s half the rolling resistance acts. Both this
    // and the drag vanish at rest, so the sign used for v = 0 does not matter.
    const float rolling = rollingResistance * weight * std::min(std::abs(v) / ROLLING_RESISTANCE_SPEED, 1.0f);
    const float drag = 0.5f * AIR_DENSITY * dragArea * v * v;
    body->AddForce(transform().forward() * (-Mathf::Sign(v) * (rolling + drag)));
}

float VehicleController::ForwardSpeed() const {
    const Rigidbody* body = body_.Get();
    return body ? glm::dot(body->velocity(), transform().forward()) : 0.0f;
}

float VehicleController::speed() const { return std::abs(ForwardSpeed()) * KMH_PER_MS; }

WheelCollider* VehicleController::frontLeftWheel() const { return frontLeft_.Get(); }

float VehicleController::DrivenWheelRPM() const {
    float sum = 0.0f;
    int count = 0;
    for (const Ref<WheelCollider>& ref : drivenWheels_) {
        if (const WheelCollider* wheel = ref.Get()) {
            // Magnitudes are averaged, so reversing wheels give a positive engine speed too.
            sum += std::abs(wheel->rpm());
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

// ---- player ---------------------------------------------------------------------------------

void VehicleController::ReadPlayerInput(float dt) {
    // Without control the inputs keep their last values, but Driven() is then false and they
    // cannot power the car.
    if (!canControl) return;
    const float vertical = Input::GetAxis("Vertical");
    // One axis carries both pedals, its positive half the accelerator and its negative half the
    // brake. Keyboard and screen do not add up, the stronger wins: 0.6 on the axis and 0.3 on
    // screen give 0.6.
    const float accelerator = std::max({vertical, onScreen.gas, 0.0f});
    const float brake = std::max({-vertical, onScreen.brake, 0.0f});
    gasInput = Reversing() ? brake : accelerator;
    brakeInput = Reversing() ? accelerator : brake;
    // Steering sources do add up, within -1 to 1. The input then moves towards the sum at a
    // limited rate: at 3 per second, centre to full lock takes a third of a second.
    const float steer = Mathf::Clamp(Input::GetAxis("Horizontal") + onScreen.steer, -1.0f, 1.0f);
    steerInput = Mathf::MoveTowards(steerInput, steer, steerSpeed * dt);
}

// ---- lifecycle ------------------------------------------------------------------------------

void VehicleController::Start() {
    body_ = GetComponent<Rigidbody>();
    if (!body_) Log::Error("VehicleController on '", gameObject().name(), "': no Rigidbody on the object, so it cannot move");
    if (gearRatios.empty()) Log::Error("VehicleController on '", gameObject().name(), "': gearRatios is empty; driving in a direct gear");
    FindWheels();
    // Adopts a direction set before the start, so the first physics step does not treat it as a
    // change and begin a shift.
    appliedDirection_ = direction;
    // Goes straight to running, without the starting phase.
    if (runEngineAtStart) running_ = true;
}

void VehicleController::FindWheels() {
    WheelCollider* frontLeft = nullptr;
    float frontLeftX = 0.0f;
    for (WheelCollider* wheel : gameObject().GetComponentsInChildren<WheelCollider>(true)) {
        // The collider's centre, taken from the wheel's space through the world into the car's, so
        // that z tells front from rear and x left from right.
        const Vector3 local = transform().InverseTransformPoint(wheel->transform().TransformPoint(wheel->center()));
        allWheels_.emplace_back(wheel);
        // A wheel exactly level with the origin counts as driven, not steered.
        if (local.z <= 0.0f) {
            drivenWheels_.emplace_back(wheel);
            continue;
        }
        steeredWheels_.emplace_back(wheel);
        if (!frontLeft || local.x < frontLeftX) {
            frontLeft = wheel;
            frontLeftX = local.x;
        }
    }
    frontLeft_ = frontLeft;
    if (drivenWheels_.empty()) {
        Log::Error("VehicleController on '", gameObject().name(), "': no WheelCollider behind its origin to drive");
    }
}

void VehicleController::Update() {
    if (aiController || !canControl) return;
    // Key presses are read per frame because a physics step may run several times in a frame or
    // not at all, and would count a press twice or miss it.
    if (Input::GetKeyDown(KeyCode::R)) ToggleDirection();
    if (readPowerKey && Input::GetKeyDown(KeyCode::E)) TogglePower();
}

void VehicleController::FixedUpdate() {
    const float dt = Time::DeltaTime();
    if (!aiController) ReadPlayerInput(dt);
    // The order matters: the gearbox settles ratio and shift state before the engine speed is
    // derived from them, and Drive needs that engine speed for its torque.
    UpdateGearbox(dt);
    UpdateEngine(dt);
    Steer();
    Drive();
    Resist();
}

}  // namespace ak
