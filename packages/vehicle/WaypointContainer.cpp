/*
 * Reads the route from the transform's children at each call and caches nothing, so a changed
 * child list shows at once.
 */
#include "packages/vehicle/WaypointContainer.h"

#include "engine/core/GameObject.h"

namespace ak {

int WaypointContainer::Count() const { return transform().childCount(); }

Vector3 WaypointContainer::Position(int index) const {
    const int count = Count();
    if (count == 0) return Vec3::Zero;
    // Negative indices wrap too: with 4 waypoints, -1 gives (-1 + 4) % 4 = 3, the last one.
    return transform().GetChild(((index % count) + count) % count).position();
}

}  // namespace ak
