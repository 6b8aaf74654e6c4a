#pragma once
// A node of the small walking graphs inside the bus and at terminals: a waypoint that also
// knows the nodes from which one walks to it, so that a path can be walked backwards.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/traffic/Waypoint.h"

namespace ak {

class PassengerWaypoint : public Waypoint {
public:
    std::vector<Ref<Waypoint>> previousTarget;

    static void Describe(TypeInfo<PassengerWaypoint>& t) {
        t.Base<Waypoint>().Field("previousTarget", &PassengerWaypoint::previousTarget);
    }

    // One predecessor drawn at random on every read; null when there is none.
    Waypoint* Prev() const;
};

// A walking node: the waypoint when it is a PassengerWaypoint, else null (an authoring error).
PassengerWaypoint* AsPassengerWaypoint(Waypoint* waypoint);

}  // namespace ak
