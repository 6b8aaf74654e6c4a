#include "game/traffic/SpawnSphere.h"

#include <algorithm>

namespace ak {

void SpawnSphere::AddWaypoint(Waypoint* p) {
    wp.emplace_back(p);
    if (wp.size() > MAX_CANDIDATES) wp.erase(wp.begin());
}

void SpawnSphere::RemoveWaypoint(Waypoint* p) {
    const auto first = std::find_if(wp.begin(), wp.end(), [p](const Ref<Waypoint>& w) { return w == p; });
    if (first != wp.end()) wp.erase(first);
}

}  // namespace ak
