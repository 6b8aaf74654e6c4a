/*
 * Draws a random predecessor for walking a path backwards, and narrows plain waypoints to walking
 * nodes.
 */
#include "game/passengers/PassengerWaypoint.h"

#include "engine/core/Random.h"

namespace ak {

Waypoint* PassengerWaypoint::Prev() const {
    if (previousTarget.empty()) return nullptr;
    return previousTarget[static_cast<std::size_t>(Random::Range(0, static_cast<int>(previousTarget.size())))].Get();
}

// Null in gives null out, so results of Prev and Next can be passed in unchecked.
PassengerWaypoint* AsPassengerWaypoint(Waypoint* waypoint) { return dynamic_cast<PassengerWaypoint*>(waypoint); }

}  // namespace ak
