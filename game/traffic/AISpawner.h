#pragma once
// A local spawner on a stretch of road: a burst of capped cars on its spots, one a second,
// skipping spots where something on `mask` stands within 5 m. Spots are used up in random order
// and the list is refilled when it runs out. The scene starts a burst (usually its own
// OnPlayerEnter).

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "game/traffic/PlayerDetector.h"

namespace ak {

class Waypoint;

class AISpawner : public PlayerDetector {
public:
    static constexpr int MIN_ATTEMPTS = 3;
    static constexpr float CLEARANCE = 5.0f;  // radius of the overlap test, metres
    static constexpr float PAUSE = 1.0f;      // seconds after each placing attempt

    std::vector<Ref<Waypoint>> wp;
    std::vector<Ref<Waypoint>> wpBackup;  // spots not yet used in this cycle
    std::uint32_t mask = 0;
    int maxCar = 2;  // read by nothing

    static void Describe(TypeInfo<AISpawner>& t);

    void Spawn();
    // A random spot taken out of wpBackup; null when it is empty.
    Waypoint* _wp();

private:
    Routine Burst();
};

}  // namespace ak
