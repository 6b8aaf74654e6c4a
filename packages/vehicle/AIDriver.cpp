/*
 * Works out steering and pedals for a car from a target point, the last ray results and the
 * brake-zone limits. Navigate and Pedals write the driver's wishes into its own fields, and
 * ApplyInputs then translates them for the car, depending on its direction. Subclass ray steps
 * build on CastSwerveRays and Swerve, whose results wait in rayInput and ignoreWaypointNow until
 * the next Navigate. Changing the call order in FixedUpdate therefore changes which step's data
 * the car acts on.
 */
#include "packages/vehicle/AIDriver.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DebugLines.h"
#include "engine/physics/WheelCollider.h"
#include "packages/vehicle/VehicleController.h"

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

void AIDriver::Describe(TypeInfo<AIDriver>& t) {
    t.Field("carController", &AIDriver::carController)
     .Field("obstacleLayers", &AIDriver::obstacleLayers)
     .Field("wideRayLength", &AIDriver::wideRayLength)
     .Field("tightRayLength", &AIDriver::tightRayLength)
     .Field("sideRayLength", &AIDriver::sideRayLength)
     .Field("limitSpeed", &AIDriver::limitSpeed)
     .Field("maximumSpeed", &AIDriver::maximumSpeed)
     .Field("smoothedSteer", &AIDriver::smoothedSteer)
     .Field("nextWaypointPassRadius", &AIDriver::nextWaypointPassRadius);
}

void AIDriver::OnCreate() {
    if (!carController) carController = GetComponent<VehicleController>();
    if (VehicleController* car = carController.Get()) {
        car->aiController = true;
    } else {
        Log::Error(gameObject().name(), ": no VehicleController for the AI driver to drive");
    }
}

void AIDriver::FixedUpdate() {
    Navigate();
    ApplyInputs(Time::DeltaTime());
    FixedRaycasts();
    Resetting();
}

// ---- navigation -----------------------------------------------------------------------------

void AIDriver::Navigate() {
    const VehicleController* car = carController.Get();
    const std::optional<Vector3> goal = car ? Target() : std::nullopt;
    // steerInput is left as it was, so the wheels keep their last demanded angle while there is no
    // target.
    if (!goal) {
        gasInput = 0.0f;
        brakeInput = 1.0f;
        return;
    }
    const Transform& body = car->transform();
    Vector3 target = *goal;
    // Taking out the height difference keeps a waypoint placed above or below the road from adding
    // to the distance or shrinking the sideways share.
    target.y = body.position().y;
    const Vector3 local = body.InverseTransformPoint(target);
    const float distance = glm::length(local);
    // A target at local (3, 0, 4) is 5 away and gives 3 / 5 * 1.5 = 0.9. Full lock comes at a
    // sideways share of two thirds, about 42 degrees off the nose. The distance test avoids
    // dividing by zero on top of the target.
    const float waypointSteer = distance > 0.0f ? Mathf::Clamp(local.x / distance * WAYPOINT_STEER_GAIN, -1.0f, 1.0f) : 0.0f;
    // In reverse both terms change sign, and the waypoint term stays in even when
    // ignoreWaypointNow is set.
    const float steer = car->direction > 0 ? rayInput + (ignoreWaypointNow ? 0.0f : waypointSteer)
                                           : -waypointSteer - rayInput;
    steerInput = Mathf::Clamp(steer, -1.0f, 1.0f);
    // Pedals reads steerInput for its corner braking, so the steering has to be settled first.
    Pedals();
    if (distance < static_cast<float>(nextWaypointPassRadius)) PassWaypoint();
}

void AIDriver::Pedals() {
    const VehicleController& car = *carController.Get();
    const float speed = car.speed();
    const bool shifting = car.changingGear();
    if (inBrakeZone && maximumSpeedInBrakeZone <= 0.0f) {
        brakeInput = 1.0f;
        gasInput = 0.0f;
    } else if (inBrakeZone) {
        // With a limit of 50, a speed of 75 gives brake 25 / 50 = 0.5 and no gas, and a speed of
        // 40 gives no brake and gas 0.2. The brake is full from twice the limit. The branch above
        // has already taken limits of 0 or less, so the division is defined.
        brakeInput = Mathf::Clamp01((speed - maximumSpeedInBrakeZone) / maximumSpeedInBrakeZone);
        gasInput = shifting ? 0.0f : Mathf::Clamp01(1.0f - speed / maximumSpeedInBrakeZone);
    } else {
        // At 30 km/h a steering of 0.8 brakes by 0.2; below 25 km/h corners are taken without
        // braking.
        brakeInput = speed >= CORNER_BRAKE_SPEED ? CORNER_BRAKE * std::abs(steerInput) : 0.0f;
        if (shifting) {
            gasInput = 0.0f;
        } else {
            // The six swerve rays add up to 2.5 at most, and 2.5 / 5 is just the 0.5 floor. A ray
            // step that pushes by 4 would give 0.8.
            gasInput = speed >= CRUISE_SPEED ? Mathf::Clamp(std::abs(rayInput) / RAY_GAS_SCALE, 0.5f, 1.0f) : 1.0f;
        }
    }
}

void AIDriver::ApplyInputs(float dt) const {
    VehicleController* car = carController.Get();
    if (!car) return;
    const bool forward = car->direction > 0;
    // With a maximum of 100, the factor is 1 up to 90 km/h, 0.5 at 95 and 0 from 100 on.
    // maximumSpeed must be above 0 when limitSpeed is set.
    const float limit = limitSpeed ? Mathf::Clamp01(SPEED_LIMIT_FADE * (1.0f - car->speed() / maximumSpeed)) : 1.0f;
    car->gasInput = forward ? gasInput * limit : 0.0f;
    // Each step closes a share dt * 20 of the gap: with a step of 0.02 s that is 0.4, so steering
    // from 0 towards 1 goes to 0.4, then 0.64.
    car->steerInput = smoothedSteer ? Mathf::Lerp(car->steerInput, steerInput, dt * STEER_SMOOTHING) : steerInput;
    // In reverse the driver's own brakeInput is not passed on, and the speed limit factor does not
    // apply to the gas sent here.
    car->brakeInput = forward ? brakeInput : gasInput;
}

// ---- rays -----------------------------------------------------------------------------------

Vector3 AIDriver::RayOrigin() const {
    const VehicleController* car = carController.Get();
    const Transform& body = car ? car->transform() : transform();
    Vector3 origin = body.position();
    if (const WheelCollider* wheel = car ? car->frontLeftWheel() : nullptr) {
        // Just the height comes from the wheel; without a wheel the origin stays at the body's own
        // height.
        origin.y = wheel->transform().TransformPoint(wheel->center()).y;
    }
    return origin;
}

Vector3 AIDriver::RayDirection(float degrees) const {
    const VehicleController* car = carController.Get();
    const Transform& body = car ? car->transform() : transform();
    // Turning about the car's up axis instead of the world's makes the rays tilt with the car on a
    // slope.
    return Quat::AngleAxis(degrees, body.up()) * body.forward();
}

std::optional<RaycastHit> AIDriver::CountedHit(const Vector3& origin, const Vector3& direction, float length,
                                               std::uint32_t mask, QueryTriggerInteraction triggers) const {
    // A length of 0 or less switches a ray off, and also keeps CastSwerveRays from dividing by
    // zero.
    if (length <= 0.0f) return std::nullopt;
    DebugLines::DrawRay(origin, direction * length);
    std::optional<RaycastHit> hit = Physics::Raycast(origin, direction, length, mask, triggers);
    // Comparing topmost objects rules out every collider in the driver's own hierarchy, however
    // deeply nested.
    if (!hit || &hit->root() == &transform().root().gameObject()) return std::nullopt;
    DebugLines::DrawRay(origin, direction * length, Color::Red());
    return hit;
}

AIDriver::SwerveProbe AIDriver::CastSwerveRays(std::uint32_t mask) const {
    struct Probe {
        SwerveRay ray;
        float degrees;
        int length;
        float push;  // steering at the ray's origin
    };
    const std::array<Probe, 6> probes{{{WIDE_RIGHT, 25.0f, wideRayLength, -0.5f}, {WIDE_LEFT, -25.0f, wideRayLength, 0.5f},
                                       {TIGHT_RIGHT, 7.0f, tightRayLength, -1.0f}, {TIGHT_LEFT, -7.0f, tightRayLength, 1.0f},
                                       {SIDE_RIGHT, 90.0f, sideRayLength, -1.0f}, {SIDE_LEFT, -90.0f, sideRayLength, 1.0f}}};
    const Vector3 origin = RayOrigin();
    SwerveProbe result;
    for (const Probe& p : probes) {
        const float length = static_cast<float>(p.length);
        if (const auto hit = CountedHit(origin, RayDirection(p.degrees), length, mask)) {
            result.hits |= p.ray;
            // Wide right hit at 5 of 20 adds -0.5 * 0.75 = -0.375, steering left; tight left hit
            // at 10 of 20 adds 0.5. Together they push 0.125 to the right.
            result.push += p.push * (1.0f - hit->distance / length);
        }
    }
    return result;
}

void AIDriver::Swerve(const SwerveProbe& probe) {
    // Taken from the hit bits and not from the push, because hits on opposite sides can cancel to
    // 0 while obstacles are still there.
    raycasting = probe.hits != 0;
    rayInput = raycasting ? probe.push : 0.0f;
    // A single tight ray hit at 8 of 20 pushes 0.6 and drops the waypoint steering; at 12 of 20 it
    // pushes 0.4 and is added to it.
    ignoreWaypointNow = raycasting && std::abs(probe.push) > SWERVE_OVERRIDE;
}

}  // namespace ak
