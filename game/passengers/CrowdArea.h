#pragma once
// Fills a road stretch with traffic: `totalAI` attempts, 1.5 s apart, each asking the traffic
// manager for a car (none once its cap is reached; the attempt still waits) and putting it at
// `spawnPoint` in its pose, heading for the point's successor. An attempt that finds a vehicle
// still standing within CLEARANCE of the point places nothing: a car starting from rest has not
// cleared it 1.5 s later, and the next would be put into it. The scene starts it (Populate).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "game/traffic/Waypoint.h"

namespace ak {

class CrowdArea : public Component {
public:
    static constexpr float PAUSE = 1.5f;      // seconds after each attempt
    static constexpr float CLEARANCE = 5.0f;  // metres around the point kept free of vehicles

    Ref<Waypoint> spawnPoint;
    int totalAI = 5;

    static void Describe(TypeInfo<CrowdArea>& t) {
        t.Field("spawnPoint", &CrowdArea::spawnPoint)
            .Field("totalAI", &CrowdArea::totalAI)
            .Operation("Populate", &CrowdArea::Populate);
    }

    void Populate();

private:
    Routine Spawn();
};

}  // namespace ak
