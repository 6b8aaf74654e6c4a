#pragma once
// A node of the directed road and walking graph: the waypoints that may follow it, drawn at
// random by whoever reaches it. The graph is scene data and is not changed at run time. The bus's
// stair path and its driver's seat are waypoints too.
//
// A waypoint carries a trigger volume (scene-configured) by which the spawn-candidate volumes
// that move with the player find it: an "AddWaypoint" volume reaching it makes it a candidate of
// the SpawnSphere; a "RemoveWaypoint" volume reaching it, or the "AddWaypoint" volume leaving it,
// takes one entry of it out again.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Waypoint : public Component {
public:
    std::vector<Ref<Waypoint>> nextTargets;  // successors; order has no meaning
    float targetAngularSpeed = 5.0f;        // turning rate of a raycast traffic vehicle heading here
    float gizmoRadius = 1.0f;

    static void Describe(TypeInfo<Waypoint>& t) {
        t.Field("nextTargets", &Waypoint::nextTargets)
            .Field("targetAngularSpeed", &Waypoint::targetAngularSpeed)
            .Field("gizmoRadius", &Waypoint::gizmoRadius)
            .Operation("OnDrawGizmos", &Waypoint::OnDrawGizmos);
    }

    // A successor drawn uniformly anew on every call; null for a dead end. An absent entry of
    // nextTargets can be drawn too (an authoring error). A caller that needs one successor for
    // several uses calls it once and keeps the result.
    Waypoint* Next() const;
    // Puts `vehicle` here facing a successor (drawn once), which it returns: the vehicle's target.
    Waypoint* Place(Transform& vehicle) const;

    // A green line to every successor there is and a blue sphere of gizmoRadius.
    void OnDrawGizmos();

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace ak
