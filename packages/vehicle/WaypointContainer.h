#pragma once
// A route for AI cars: its child objects, in sibling order, are the waypoints. The route is a
// closed loop; after the last waypoint comes the first again.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace ak {

class WaypointContainer : public Component {
public:
    int Count() const;
    // World position of waypoint `index` (taken modulo Count()); the origin when it is empty.
    Vector3 Position(int index) const;
    int Next(int index) const { return Count() > 0 ? (index + 1) % Count() : 0; }
};

}  // namespace ak
