/*
 * Builds the run in a single pass, linking each node from the one before it as soon as it exists.
 * A count of 0 or less builds nothing.
 */
#include "game/traffic/WaypointLine.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/SphereCollider.h"
#include "game/traffic/Waypoint.h"

namespace ak {

void WaypointLine::OnCreate() {
    Runtime::ConstructionScope scope;  // linked before any of them is enabled
    Waypoint* previous = nullptr;
    for (int i = 0; i < count; ++i) {
        GameObject& node = GameObject::Create("Waypoint" + std::to_string(i), transform());
        // With the default spacing, Waypoint3 stands at (0, 0, 30).
        node.transform().SetLocalPosition(spacing * static_cast<float>(i));
        auto& volume = node.AddComponent<SphereCollider>();
        volume.SetTrigger(true);
        volume.SetRadius(radius);
        auto& waypoint = node.AddComponent<Waypoint>();
        // Null only on the first pass: no node of the run leads to Waypoint0.
        if (previous) previous->nextTargets.emplace_back(waypoint);
        previous = &waypoint;
    }
}

}  // namespace ak
