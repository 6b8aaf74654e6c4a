#pragma once
// The spawn cycle around the player. Its candidates are the waypoints near the bus that the
// spawn-candidate volumes registered most recently (Waypoint). From its start it runs waves for
// good: a wave makes 3 or more attempts a second apart (3 up to one less than the candidates),
// each sending the probe to a random candidate, and the next wave follows 3 seconds after the
// last attempt, so waves never overlap.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "game/traffic/SpawnCheck.h"
#include "game/traffic/Waypoint.h"

namespace ak {

class SpawnSphere : public Component {
public:
    static inline Ref<SpawnSphere> Instance;
    static constexpr std::size_t MAX_CANDIDATES = 4;
    static constexpr int MIN_ATTEMPTS = 3;
    static constexpr float ATTEMPT_SECONDS = 1.0f;
    static constexpr float WAVE_PAUSE = 3.0f;

    // Spawn candidates, oldest first; a waypoint may be in it more than once.
    std::vector<Ref<Waypoint>> wp;
    std::uint32_t mask = 0;  // read by nothing
    Ref<SpawnCheck> checker;  // the probe; inactive until an attempt sends it

    static void Describe(TypeInfo<SpawnSphere>& t) {
        t.Field("mask", &SpawnSphere::mask)
            .Field("checker", &SpawnSphere::checker)
            .Operation("AddWaypoint", &SpawnSphere::AddWaypoint).Operation("RemoveWaypoint", &SpawnSphere::RemoveWaypoint);
    }

    // Appends `p`, dropping the oldest entry beyond MAX_CANDIDATES.
    void AddWaypoint(Waypoint* p);
    // Takes out the first entry of `p`, if any.
    void RemoveWaypoint(Waypoint* p);

protected:
    void OnCreate() override { Instance = this; }
    void Start() override { StartRoutine(Waves()); }

private:
    Routine Waves();
    void Attempt();
};

}  // namespace ak
