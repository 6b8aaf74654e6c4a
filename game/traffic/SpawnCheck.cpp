#include "game/traffic/SpawnCheck.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/infra/GameLayers.h"
#include "game/traffic/AIManager.h"
#include "game/traffic/AIWheelDrive.h"
#include "game/traffic/Waypoint.h"

namespace ak {

void SpawnCheck::Spawn() {
    Waypoint* spot = waypoint.Get();
    AIWheelDrive* car = spot ? AIManager::AI() : nullptr;
    if (car) car->PlaceOn(*spot);
    gameObject().SetActive(false);
}

void SpawnCheck::OnTriggerEnter(Collider& other) {
    // The candidate volumes that move with the bus cover every candidate spot by design, and so
    // do the player ranges the cars carry: zones never take a spot.
    const GameObject& by = other.gameObject();
    if (by.CompareTag("AddWaypoint") || by.CompareTag("RemoveWaypoint")) return;
    const bool zone = by.layer() == GameLayers::IGNORE_RAYCAST || by.layer() == GameLayers::PLAYER_RANGE;
    if (other.isTrigger() && zone) return;
    CancelInvoke("Spawn");
    gameObject().SetActive(false);
}

}  // namespace ak
