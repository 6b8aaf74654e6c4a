/*
 * Walks the crowd points and fetches an uncapped car for each, setting its waypoint and pose
 * directly. Empty points and failed fetches are skipped without stopping the rest.
 */
#include "game/traffic/AISpawner2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/passengers/CrowdPoint.h"
#include "game/traffic/AIManager.h"
#include "game/traffic/AIWheelDrive.h"
#include "game/traffic/Waypoint.h"

namespace ak {

void AISpawner2::Populate() {
    Log::Info("Populate");
    for (const Ref<CrowdPoint>& ref : cp) {
        const CrowdPoint* point = ref.Get();
        AIWheelDrive* car = point ? AIManager::GetAI(false) : nullptr;
        if (!car) continue;
        Waypoint* goal = point->target.Get();
        car->waypoint = goal;
        Transform& body = car->transform();
        body.SetPosition(point->transform().position());
        // Must follow SetPosition, since the facing is worked out from where the car stands.
        if (goal) body.LookAt(goal->transform().position());
    }
}

}  // namespace ak
