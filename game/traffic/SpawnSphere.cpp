/*
 * Keeps a short list of candidate waypoints and runs an endless routine that sends the probe to a
 * random entry. An attempt without a candidate or probe does nothing, yet still takes its second.
 */
#include "game/traffic/SpawnSphere.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace ak {

void SpawnSphere::AddWaypoint(Waypoint* p) {
    wp.emplace_back(p);
    if (wp.size() > MAX_CANDIDATES) wp.erase(wp.begin());
}

void SpawnSphere::RemoveWaypoint(Waypoint* p) {
    // Taking A out of A, B, A leaves B, A, so a waypoint added twice needs two removals.
    const auto first = std::find_if(wp.begin(), wp.end(), [p](const Ref<Waypoint>& w) { return w == p; });
    if (first != wp.end()) wp.erase(first);
}

Routine SpawnSphere::Waves() {
    for (;;) {
        // With three candidates or fewer the range is empty and the count is 3.
        const int attempts = Random::Range(MIN_ATTEMPTS, static_cast<int>(wp.size()));
        for (int i = 0; i < attempts; ++i) {
            Attempt();
            co_await WaitForSeconds(ATTEMPT_SECONDS);
        }
        co_await WaitForSeconds(WAVE_PAUSE);
    }
}

void SpawnSphere::Attempt() {
    if (wp.empty()) return;
    Waypoint* spot = wp[static_cast<std::size_t>(Random::Range(0, static_cast<int>(wp.size())))].Get();
    SpawnCheck* probe = checker.Get();
    if (!spot || !probe) return;
    // Position and waypoint are set before activation, since enabling the probe starts its
    // countdown.
    probe->transform().SetPositionAndRotation(spot->transform().position(), spot->transform().rotation());
    probe->waypoint = spot;
    probe->gameObject().SetActive(true);
}

}  // namespace ak
