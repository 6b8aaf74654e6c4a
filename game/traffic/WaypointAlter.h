#pragma once
// A waypoint switch: a vehicle tagged "Bus" that drives into its trigger volume is handed
// alterWaypoint as its new target, by the message "SetWaypoint" to every component of the
// entering object and its descendants that declares it. Other vehicles pass unchanged; leaving
// does nothing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/traffic/Waypoint.h"

namespace ak {

class WaypointAlter : public Component {
public:
    Ref<Waypoint> alterWaypoint;

    static void Describe(TypeInfo<WaypointAlter>& t) { t.Field("alterWaypoint", &WaypointAlter::alterWaypoint); }

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ak
