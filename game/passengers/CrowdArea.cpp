/*
 * Places cars one at a time from a routine. Each pass checks the spawn point for vehicles, asks
 * AIManager for a car, then sets its pose and next waypoint. With the default five attempts the
 * routine lasts about 7.5 seconds.
 */
#include "game/passengers/CrowdArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "game/infra/GameLayers.h"
#include "game/traffic/AIManager.h"
#include "game/traffic/AIWheelDrive.h"

namespace ak {

namespace {

bool Occupied(const Waypoint& spot) {
    const std::uint32_t vehicles = Layers::MaskOf(GameLayers::PLAYER) | Layers::MaskOf(GameLayers::TRAFFIC);
    if (!Physics::CheckSphere(spot.transform().position(), CrowdArea::CLEARANCE, vehicles)) return false;
    Log::Info("overlap");
    return true;
}

}  // namespace

void CrowdArea::Populate() { StartRoutine(Spawn()); }

Routine CrowdArea::Spawn() {
    for (int i = 0; i < totalAI; ++i) {
        Waypoint* spot = spawnPoint.Get();
        // Occupied is tested before AI is called, so a blocked point takes no car from the
        // manager.
        if (AIWheelDrive* car = spot && !Occupied(*spot) ? AIManager::AI() : nullptr) {
            car->transform().SetPositionAndRotation(spot->transform().position(), spot->transform().rotation());
            car->waypoint = spot->Next();
        }
        co_await WaitForSeconds(PAUSE);
    }
}

}  // namespace ak
