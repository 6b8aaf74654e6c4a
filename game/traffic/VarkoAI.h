#pragma once
// A traffic car on a VehicleController body, driven like a person would: it writes gas, brake
// and steering into the car (AIDriver's navigation) towards its waypoint on the graph, moving on
// to a random successor within nextWaypointPassRadius (a dead end holds the car), and probes the
// road after each step with one of two ray sets:
// - canOvertake: the six-ray swerve set against solid colliders. Both ±25 or both ±7 degree rays
//   blocked means the way ahead is closed: inBrakeZone, keeping the last ray steering. Otherwise
//   the swerve set steers (AIDriver::Swerve) and inBrakeZone clears.
// - otherwise three rays, triggers included: straight ahead (0.7 × wideRayLength) and ±sideAngle
//   (0.6 × wideRayLength); any hit is inBrakeZone. The steering outputs stay as they are.
// In a brake zone it slows to the scene's maximumSpeedInBrakeZone (0 or less: stops).

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "packages/vehicle/AIDriver.h"

namespace ak {

class Waypoint;

class VarkoAI : public AIDriver {
public:
    bool canOvertake = false;
    float sideAngle = 15.0f;  // degrees of the brake set's side rays
    Ref<Waypoint> currentWaypoint;

    static void Describe(TypeInfo<VarkoAI>& t);

protected:
    std::optional<Vector3> Target() const override;
    void PassWaypoint() override;
    void FixedRaycasts() override;

private:
    void SwerveOrBrake();
    void BrakeAhead();
};

}  // namespace ak
