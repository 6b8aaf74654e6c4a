/*
 * Drives an AIDriver along a looped route and gets it moving again when it stalls. The base class
 * asks Target for the current waypoint and calls PassWaypoint when it is near; the trigger
 * handlers set the limits its pedal logic reads. Resetting runs last in the step and flips the
 * car's direction, which the next step's steering and pedals then follow.
 */
#include "packages/vehicle/AICarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "packages/vehicle/BrakeZone.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/WaypointContainer.h"

namespace ak {

void AICarController::Describe(TypeInfo<AICarController>& t) {
    t.Base<AIDriver>()
     .Field("waypointsContainer", &AICarController::waypointsContainer)
     .Field("currentWaypoint", &AICarController::currentWaypoint);
}

// ---- the route ------------------------------------------------------------------------------

bool AICarController::HasRoute() const {
    const WaypointContainer* route = waypointsContainer.Get();
    return route && route->Count() > 0;
}

std::optional<Vector3> AICarController::Target() const {
    if (!HasRoute()) return std::nullopt;
    return waypointsContainer.Get()->Position(currentWaypoint);
}

void AICarController::PassWaypoint() {
    // Reached after Target() gave a point in the same step, so the route is known to exist and is
    // not checked again.
    currentWaypoint = waypointsContainer.Get()->Next(currentWaypoint);
    if (currentWaypoint == 0) ++laps;
}

void AICarController::FixedRaycasts() { Swerve(CastSwerveRays(obstacleLayers)); }

// ---- stuck recovery and zones ---------------------------------------------------------------

void AICarController::Resetting() {
    VehicleController* car = carController.Get();
    if (!car || !HasRoute()) return;
    const float dt = Time::DeltaTime();
    if (car->direction > 0) {
        // A zone limit under 5 km/h explains a slow car, so it does not count as stuck; with a
        // limit of 5 or more the timer still runs.
        const bool toldToStop = inBrakeZone && maximumSpeedInBrakeZone < STUCK_SPEED;
        const bool stuck = !toldToStop && car->speed() < STUCK_SPEED;
        // One step at 5 km/h or faster restarts the count, so the four seconds must be unbroken.
        stuckSeconds_ = stuck ? stuckSeconds_ + dt : 0.0f;
        if (stuckSeconds_ < STUCK_SECONDS) return;
        // Both timers are cleared before the direction flips, so each phase starts counting from
        // 0.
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
        // zoneSpeed_ serves BrakeZoneSpeed(), while the two public fields are what the base
        // class's pedal logic reads; set and clear them together.
        zoneSpeed_ = zone->targetSpeed;
        inBrakeZone = true;
        maximumSpeedInBrakeZone = zone->targetSpeed;
    }
}

void AICarController::OnTriggerExit(Collider& other) {
    if (other.gameObject().GetComponent<BrakeZone>()) {
        zoneSpeed_.reset();
        inBrakeZone = false;
        maximumSpeedInBrakeZone = 0.0f;
    }
}

}  // namespace ak
