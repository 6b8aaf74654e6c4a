#pragma once
// An AI driver for a VehicleController on the same object: it follows a WaypointContainer's
// loop, writes gas, brake, steering and direction into the car every physics step, slows down
// in BrakeZone volumes and backs out when it is stuck. Subclasses (the game's AI buses) replace
// the ray step and the stuck recovery and extend the trigger handlers.
//
// Each physics step, in order: navigation, applying the inputs to the car, FixedRaycasts (whose
// results steer the next step), Resetting.
//
// Navigation: steer towards the current waypoint (at the car's own height) by 1.5 × the sideways
// share of the way to it, plus rayInput; the rays alone while ignoreWaypointNow; mirrored in
// reverse. In a brake zone, brake in proportion to the excess over maximumSpeedInBrakeZone and
// fade the gas out towards it (a target of 0 or less brakes fully). Elsewhere brake 0.25 ×
// |steer| from 25 km/h, and give half gas from 10 km/h, full gas below; no gas mid-shift.
// Within nextWaypointPassRadius of the waypoint, the next one becomes the target. Without a
// route (or an empty one) the car is held with the brake and never tries to back out.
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
#include "engine/physics/RaycastHit.h"

namespace ak {

class VehicleController;
class WaypointContainer;

class AICarController : public Component {
public:
    // Stuck recovery: a car going forward that has stayed below STUCK_SPEED for STUCK_SECONDS,
    // with no brake zone asking it to go that slowly, backs up for REVERSE_SECONDS or until it
    // reaches REVERSE_EXIT_SPEED.
    static constexpr float STUCK_SPEED = 5.0f;  // km/h
    static constexpr float STUCK_SECONDS = 4.0f;
    static constexpr float REVERSE_SECONDS = 6.0f;
    static constexpr float REVERSE_EXIT_SPEED = 25.0f;  // km/h

    // ---- configuration (serialized) ----
    Ref<VehicleController> carController;  // the car on the same object unless set
    Ref<WaypointContainer> waypointsContainer;
    int currentWaypoint = 0;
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
    bool raycasting = false;     // some ray hit
    bool ignoreWaypointNow = false;
    bool inBrakeZone = false;
    float maximumSpeedInBrakeZone = 0.0f;  // km/h
    float steerInput = 0.0f;
    float gasInput = 0.0f;
    float brakeInput = 0.0f;
    int laps = 0;  // times the route has wrapped round to its first waypoint

    static void Describe(TypeInfo<AICarController>& t);

protected:
    void OnCreate() override;
    void FixedUpdate() override;

    // The overridable steps, in this order.
    // Stuck recovery (see STUCK_SPEED).
    virtual void Resetting();
    // The ray step: the six-ray swerve set against obstacleLayers.
    virtual void FixedRaycasts();
    // Entering a BrakeZone sets inBrakeZone and maximumSpeedInBrakeZone to its target speed;
    // leaving one clears inBrakeZone and sets the speed to 0.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // For ray steps: the car's position at the height of its front-left wheel, and its forward
    // axis turned by `degrees` about its up axis (positive to the right).
    Vector3 RayOrigin() const;
    Vector3 RayDirection(float degrees) const;
    // The closest hit within `length` on a solid collider that is not part of the car.
    std::optional<RaycastHit> CountedHit(const Vector3& origin, const Vector3& direction, float length,
                                         std::uint32_t mask) const;
    // The six-ray swerve set: ±25 degrees (wideRayLength), ±7 (tightRayLength), ±90
    // (sideRayLength). A hit on a ray pushes the steering away from its side by 0.5, 1 and 1
    // respectively, falling linearly to 0 at the ray's end. Sets raycasting, rayInput and
    // ignoreWaypointNow (|rayInput| > 0.5); no hit clears all three.
    void CastSwerveRays(std::uint32_t mask);

private:
    bool HasRoute() const;
    void Navigate();
    void ApplyInputs(float dt) const;
    void Pedals();

    float stuckSeconds_ = 0.0f;
    float reverseSeconds_ = 0.0f;
};

}  // namespace ak
