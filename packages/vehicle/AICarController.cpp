#include "packages/vehicle/AICarController.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "packages/vehicle/BrakeZone.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/WaypointContainer.h"

namespace ak {

namespace {

constexpr float WAYPOINT_STEER_GAIN = 1.5f;
constexpr float STEER_SMOOTHING = 20.0f;      // per second
constexpr float CORNER_BRAKE_SPEED = 25.0f;   // km/h
constexpr float CORNER_BRAKE = 0.25f;
constexpr float CRUISE_SPEED = 10.0f;         // km/h: half gas from here on
// Cruising gas grows with the ray steering beyond 2.5 (only reached with extra rays).
constexpr float RAY_GAS_SCALE = 5.0f;
constexpr float SPEED_LIMIT_FADE = 10.0f;     // full gas to 90 % of maximumSpeed, none at it
constexpr float SWERVE_OVERRIDE = 0.5f;

}  // namespace

void AICarController::Describe(TypeInfo<AICarController>& t) {
    t.Field("carController", &AICarController::carController)
     .Field("waypointsContainer", &AICarController::waypointsContainer)
     .Field("currentWaypoint", &AICarController::currentWaypoint)
     .Field("obstacleLayers", &AICarController::obstacleLayers)
     .Field("wideRayLength", &AICarController::wideRayLength)
     .Field("tightRayLength", &AICarController::tightRayLength)
     .Field("sideRayLength", &AICarController::sideRayLength)
     .Field("limitSpeed", &AICarController::limitSpeed)
     .Field("maximumSpeed", &AICarController::maximumSpeed)
     .Field("smoothedSteer", &AICarController::smoothedSteer)
     .Field("nextWaypointPassRadius", &AICarController::nextWaypointPassRadius);
}

void AICarController::OnCreate() {
    if (!carController) carController = GetComponent<VehicleController>();
    if (VehicleController* car = carController.Get()) {
        car->aiController = true;
    } else {
        Log::Error("AICarController on '", gameObject().name(), "': no VehicleController to drive");
    }
}

void AICarController::FixedUpdate() {
    Navigate();
    ApplyInputs(Time::DeltaTime());
    FixedRaycasts();
    Resetting();
}

// ---- navigation -----------------------------------------------------------------------------

bool AICarController::HasRoute() const {
    const WaypointContainer* route = waypointsContainer.Get();
    return route && route->Count() > 0;
}

void AICarController::Navigate() {
    const VehicleController* car = carController.Get();
    const WaypointContainer* route = waypointsContainer.Get();
    if (!car || !HasRoute()) {
        gasInput = 0.0f;
        brakeInput = 1.0f;
        return;
    }
    const Transform& body = car->transform();
    Vector3 target = route->Position(currentWaypoint);
    target.y = body.position().y;
    const Vector3 local = body.InverseTransformPoint(target);
    const float distance = glm::length(local);
    const float waypointSteer = distance > 0.0f ? Mathf::Clamp(local.x / distance * WAYPOINT_STEER_GAIN, -1.0f, 1.0f) : 0.0f;
    const float steer = car->direction > 0 ? rayInput + (ignoreWaypointNow ? 0.0f : waypointSteer)
                                           : -waypointSteer - rayInput;
    steerInput = Mathf::Clamp(steer, -1.0f, 1.0f);
    Pedals();
    if (distance < static_cast<float>(nextWaypointPassRadius)) {
        currentWaypoint = route->Next(currentWaypoint);
        if (currentWaypoint == 0) ++laps;
    }
}

void AICarController::Pedals() {
    const VehicleController& car = *carController.Get();
    const float speed = car.speed();
    const bool shifting = car.changingGear();
    if (inBrakeZone && maximumSpeedInBrakeZone <= 0.0f) {
        brakeInput = 1.0f;
        gasInput = 0.0f;
    } else if (inBrakeZone) {
        brakeInput = Mathf::Clamp01((speed - maximumSpeedInBrakeZone) / maximumSpeedInBrakeZone);
        gasInput = shifting ? 0.0f : Mathf::Clamp01(1.0f - speed / maximumSpeedInBrakeZone);
    } else {
        brakeInput = speed >= CORNER_BRAKE_SPEED ? CORNER_BRAKE * std::abs(steerInput) : 0.0f;
        if (shifting) {
            gasInput = 0.0f;
        } else {
            gasInput = speed >= CRUISE_SPEED ? Mathf::Clamp(std::abs(rayInput) / RAY_GAS_SCALE, 0.5f, 1.0f) : 1.0f;
        }
    }
}

void AICarController::ApplyInputs(float dt) const {
    VehicleController* car = carController.Get();
    if (!car) return;
    const bool forward = car->direction > 0;
    const float limit = limitSpeed ? Mathf::Clamp01(SPEED_LIMIT_FADE * (1.0f - car->speed() / maximumSpeed)) : 1.0f;
    car->gasInput = forward ? gasInput * limit : 0.0f;
    car->steerInput = smoothedSteer ? Mathf::Lerp(car->steerInput, steerInput, dt * STEER_SMOOTHING) : steerInput;
    car->brakeInput = forward ? brakeInput : gasInput;
}

// ---- rays -----------------------------------------------------------------------------------

Vector3 AICarController::RayOrigin() const {
    const VehicleController* car = carController.Get();
    const Transform& body = car ? car->transform() : transform();
    Vector3 origin = body.position();
    if (const WheelCollider* wheel = car ? car->frontLeftWheel() : nullptr) {
        origin.y = wheel->transform().TransformPoint(wheel->center()).y;
    }
    return origin;
}

Vector3 AICarController::RayDirection(float degrees) const {
    const VehicleController* car = carController.Get();
    const Transform& body = car ? car->transform() : transform();
    return Quat::AngleAxis(degrees, body.up()) * body.forward();
}

std::optional<RaycastHit> AICarController::CountedHit(const Vector3& origin, const Vector3& direction, float length,
                                                      std::uint32_t mask) const {
    if (length <= 0.0f) return std::nullopt;
    std::optional<RaycastHit> hit = Physics::Raycast(origin, direction, length, mask, QueryTriggerInteraction::Ignore);
    if (hit && &hit->root() == &transform().root().gameObject()) return std::nullopt;
    return hit;
}

void AICarController::CastSwerveRays(std::uint32_t mask) {
    struct Probe {
        float degrees;
        int length;
        float push;  // steering at the ray's origin
    };
    const std::array<Probe, 6> probes{{{25.0f, wideRayLength, -0.5f}, {-25.0f, wideRayLength, 0.5f},
                                       {7.0f, tightRayLength, -1.0f}, {-7.0f, tightRayLength, 1.0f},
                                       {90.0f, sideRayLength, -1.0f}, {-90.0f, sideRayLength, 1.0f}}};
    const Vector3 origin = RayOrigin();
    bool any = false;
    float sum = 0.0f;
    for (const Probe& p : probes) {
        const float length = static_cast<float>(p.length);
        if (const auto hit = CountedHit(origin, RayDirection(p.degrees), length, mask)) {
            any = true;
            sum += p.push * (1.0f - hit->distance / length);
        }
    }
    raycasting = any;
    rayInput = sum;
    ignoreWaypointNow = any && std::abs(sum) > SWERVE_OVERRIDE;
}

void AICarController::FixedRaycasts() { CastSwerveRays(obstacleLayers); }

// ---- stuck recovery and zones ---------------------------------------------------------------

void AICarController::Resetting() {
    VehicleController* car = carController.Get();
    if (!car || !HasRoute()) return;
    const float dt = Time::DeltaTime();
    if (car->direction > 0) {
        const bool toldToStop = inBrakeZone && maximumSpeedInBrakeZone < STUCK_SPEED;
        const bool stuck = !toldToStop && car->speed() < STUCK_SPEED;
        stuckSeconds_ = stuck ? stuckSeconds_ + dt : 0.0f;
        if (stuckSeconds_ < STUCK_SECONDS) return;
        stuckSeconds_ = 0.0f;
        reverseSeconds_ = 0.0f;
        car->direction = -1;
        return;
    }
    reverseSeconds_ += dt;
    if (reverseSeconds_ >= REVERSE_SECONDS || car->speed() >= REVERSE_EXIT_SPEED) {
        reverseSeconds_ = 0.0f;
        car->direction = 1;
    }
}

void AICarController::OnTriggerEnter(Collider& other) {
    if (const BrakeZone* zone = other.gameObject().GetComponent<BrakeZone>()) {
        inBrakeZone = true;
        maximumSpeedInBrakeZone = zone->targetSpeed;
    }
}

void AICarController::OnTriggerExit(Collider& other) {
    if (other.gameObject().GetComponent<BrakeZone>()) {
        inBrakeZone = false;
        maximumSpeedInBrakeZone = 0.0f;
    }
}

}  // namespace ak
