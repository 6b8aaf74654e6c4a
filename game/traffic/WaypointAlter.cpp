/*
 * Redirects an entering bus by broadcasting alterWaypoint's id, so that this code needs to know no
 * vehicle class.
 */
#include "game/traffic/WaypointAlter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace ak {

void WaypointAlter::OnTriggerEnter(Collider& other) {
    GameObject& vehicle = other.gameObject();
    if (vehicle.CompareTag("Bus")) vehicle.BroadcastMessage("SetWaypoint", OpArg(alterWaypoint.Id()));
}

}  // namespace ak
