#pragma once
// The package's AI car: an AIDriver that follows a WaypointContainer's loop, slows down in
// BrakeZone volumes and backs out when it is stuck. Subclasses (the game's AI buses) replace
// the ray step and the stuck recovery and extend the trigger handlers.
//
// Each physics step, in order: navigation and applying the inputs (AIDriver), FixedRaycasts
// (whose results steer the next step), Resetting. Without a route (or an empty one) the car is
// held with the brake and never tries to back out.

#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "packages/vehicle/AIDriver.h"

namespace ak {

class WaypointContainer;

class AICarController : public AIDriver {
public:
    // Stuck recovery: a car going forward that has stayed below STUCK_SPEED for STUCK_SECONDS,
    // with no brake zone asking it to go that slowly, backs up for REVERSE_SECONDS or until it
    // reaches REVERSE_EXIT_SPEED.
    static constexpr float STUCK_SPEED = 5.0f;  // km/h
    static constexpr float STUCK_SECONDS = 4.0f;
    static constexpr float REVERSE_SECONDS = 6.0f;
    static constexpr float REVERSE_EXIT_SPEED = 25.0f;  // km/h

    Ref<WaypointContainer> waypointsContainer;
    int currentWaypoint = 0;
    int laps = 0;  // times the route has wrapped round to its first waypoint

    static void Describe(TypeInfo<AICarController>& t);

protected:
    std::optional<Vector3> Target() const override;
    void PassWaypoint() override;
    // The ray step: the six-ray swerve set against obstacleLayers.
    void FixedRaycasts() override;
    // Stuck recovery (see STUCK_SPEED).
    void Resetting() override;
    // Entering a BrakeZone sets inBrakeZone and maximumSpeedInBrakeZone to its target speed;
    // leaving one clears inBrakeZone and sets the speed to 0.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // The target speed of the brake zone the car is in (null outside one).
    std::optional<float> BrakeZoneSpeed() const { return zoneSpeed_; }

private:
    bool HasRoute() const;

    std::optional<float> zoneSpeed_;
    float stuckSeconds_ = 0.0f;
    float reverseSeconds_ = 0.0f;
};

}  // namespace ak
