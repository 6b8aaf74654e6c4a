/*
 * Places a burst of cars as a timed routine. Spawn refills the list of unused spots and starts
 * Burst, which draws a spot for each attempt, tests that it is free and asks AIManager for a car
 * under the cap.
 */
#include "game/traffic/AISpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/traffic/AIManager.h"
#include "game/traffic/AIWheelDrive.h"
#include "game/traffic/Waypoint.h"

namespace ak {

void AISpawner::Describe(TypeInfo<AISpawner>& t) {
    t.Base<PlayerDetector>()
        .Field("wp", &AISpawner::wp)
        .Field("mask", &AISpawner::mask)
        .Field("maxCar", &AISpawner::maxCar)
        .Operation("Spawn", &AISpawner::Spawn);
}

void AISpawner::Spawn() {
    wpBackup = wp;
    StartRoutine(Burst());
}

Waypoint* AISpawner::_wp() {
    if (wpBackup.empty()) return nullptr;
    const int i = Random::Range(0, static_cast<int>(wpBackup.size()));
    // Copied, not referenced, because the erase below removes the element.
    const Ref<Waypoint> spot = wpBackup[static_cast<std::size_t>(i)];
    wpBackup.erase(wpBackup.begin() + i);
    return spot.Get();
}

Routine AISpawner::Burst() {
    // The upper bound is exclusive: 8 spots give 3 to 7 attempts.
    const int attempts = Random::Range(MIN_ATTEMPTS, static_cast<int>(wp.size()));
    for (int i = 0; i < attempts; ++i) {
        if (wpBackup.empty()) wpBackup = wp;
        Waypoint* spot = _wp();
        if (!spot) co_return;  // a spawner without spots
        // A blocked spot costs an attempt but no pause; a refusal at the cap still waits.
        if (Physics::CheckSphere(spot->transform().position(), CLEARANCE, mask)) {
            Log::Info("overlap");
            continue;
        }
        if (AIWheelDrive* car = AIManager::AI()) car->PlaceOn(*spot);
        co_await WaitForSeconds(PAUSE);
    }
}

}  // namespace ak
