#pragma once
// What every AI driver of a VehicleController has in common: it steers towards a target point,
// works the pedals and applies its inputs to the car in the physics step, and probes the road
// with rays whose results steer the next step. Where the target comes from (a route container,
// the waypoint graph) and what the rays decide belong to the drivers built on it.
//
// Each physics step, in order: navigation, applying the inputs to the car, FixedRaycasts,
// Resetting (nothing here).
//
// Navigation: steer towards the target (at the car's own height) by 1.5 × the sideways share of
// the way to it, plus rayInput; the rays alone while ignoreWaypointNow; mirrored in reverse. In a
// brake zone, brake in proportion to the excess over maximumSpeedInBrakeZone and fade the gas out
// towards it (a target of 0 or less brakes fully: the proportion has no value there). Elsewhere
// brake 0.25 × |steer| from 25 km/h, and give half gas from 10 km/h, full gas below; no gas
// mid-shift. Within nextWaypointPassRadius of the target, the driver moves on (PassWaypoint).
// Without a target the car is held with the brake.
//
// Applying: gas only going forward (faded out near maximumSpeed with limitSpeed); the steering
// eases towards steerInput (smoothedSteer); in reverse the gas goes to the car's brake input,
// which drives it backwards.

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace ak {

class VehicleController;

class AIDriver : public Component {
public:
    // ---- configuration (serialized) ----
    Ref<VehicleController> carController;  // the car on the same object unless set
    std::uint32_t obstacleLayers = Layers::ALL;
    int wideRayLength = 20;   // the ±25 degree rays
    int tightRayLength = 20;  // the ±7 degree rays
    int sideRayLength = 3;    // the ±90 degree rays
    bool limitSpeed = false;
    float maximumSpeed = 100.0f;  // km/h, with limitSpeed
    bool smoothedSteer = true;
    int nextWaypointPassRadius = 40;

    // ---- outputs (run time) ----
    float rayInput = 0.0f;       // steering correction from the rays
    bool raycasting = false;     // some ray of the swerve set hit
    bool ignoreWaypointNow = false;
    bool inBrakeZone = false;
    float maximumSpeedInBrakeZone = 0.0f;  // km/h
    float steerInput = 0.0f;
    float gasInput = 0.0f;
    float brakeInput = 0.0f;

    static void Describe(TypeInfo<AIDriver>& t);

    // The six-ray swerve set, in casting order: +25, -25 (wideRayLength), +7, -7 (tightRayLength),
    // +90, -90 (sideRayLength) degrees.
    enum SwerveRay : unsigned { WIDE_RIGHT = 1, WIDE_LEFT = 2, TIGHT_RIGHT = 4, TIGHT_LEFT = 8, SIDE_RIGHT = 16, SIDE_LEFT = 32 };
    struct SwerveProbe {
        unsigned hits = 0;   // SwerveRay bits of the rays that counted a hit
        float push = 0.0f;   // the sum of their steering contributions
    };

protected:
    void OnCreate() override;
    void FixedUpdate() override;

    // The point to steer towards (null: hold the car), and moving on once it is reached.
    virtual std::optional<Vector3> Target() const { return std::nullopt; }
    virtual void PassWaypoint() {}
    virtual void FixedRaycasts() {}
    virtual void Resetting() {}

    // For ray steps: the car's position at the height of its front-left wheel, and its forward
    // axis turned by `degrees` about its up axis (positive to the right).
    Vector3 RayOrigin() const;
    Vector3 RayDirection(float degrees) const;
    // The closest hit within `length` that is not part of the car (triggers as `triggers` says);
    // drawn in the debug overlay, white when cast and red when counted.
    std::optional<RaycastHit> CountedHit(const Vector3& origin, const Vector3& direction, float length, std::uint32_t mask,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) const;
    // Casts the swerve set against solid colliders: a hit on a ray pushes the steering away from
    // its side by 0.5, 1 and 1 (wide, tight, side), falling linearly to 0 at the ray's end.
    SwerveProbe CastSwerveRays(std::uint32_t mask) const;
    // raycasting, rayInput and ignoreWaypointNow (|rayInput| > 0.5) from a probe; no hit clears them.
    void Swerve(const SwerveProbe& probe);

private:
    void Navigate();
    void ApplyInputs(float dt) const;
    void Pedals();
};

}  // namespace ak
