#pragma once
// The spawn cycle around the player. Here: its candidate list, the waypoints near the bus that
// the spawn-candidate volumes registered most recently (Waypoint).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/traffic/Waypoint.h"

namespace ak {

class SpawnSphere : public Component {
public:
    static inline Ref<SpawnSphere> Instance;
    static constexpr std::size_t MAX_CANDIDATES = 4;

    // Spawn candidates, oldest first; a waypoint may be in it more than once.
    std::vector<Ref<Waypoint>> wp;

    static void Describe(TypeInfo<SpawnSphere>& t) {
        t.Operation("AddWaypoint", &SpawnSphere::AddWaypoint).Operation("RemoveWaypoint", &SpawnSphere::RemoveWaypoint);
    }

    // Appends `p`, dropping the oldest entry beyond MAX_CANDIDATES.
    void AddWaypoint(Waypoint* p);
    // Takes out the first entry of `p`, if any.
    void RemoveWaypoint(Waypoint* p);

protected:
    void OnCreate() override { Instance = this; }
};

}  // namespace ak
