#include "game/passengers/CrowdArea.h"

#include "engine/core/GameObject.h"
#include "game/traffic/AIManager.h"
#include "game/traffic/AIWheelDrive.h"

namespace ak {

void CrowdArea::Populate() { StartRoutine(Spawn()); }

Routine CrowdArea::Spawn() {
    for (int i = 0; i < totalAI; ++i) {
        Waypoint* spot = spawnPoint.Get();
        if (AIWheelDrive* car = spot ? AIManager::AI() : nullptr) {
            car->transform().SetPositionAndRotation(spot->transform().position(), spot->transform().rotation());
            car->waypoint = spot->Next();
        }
        co_await WaitForSeconds(PAUSE);
    }
}

}  // namespace ak
