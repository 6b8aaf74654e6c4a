#pragma once
// A zone across the road that keeps the resume record: when the player's bus drives into it,
// the bus's pose, the trip's counters and this checkpoint's map go to the save store, over
// whatever the last checkpoint wrote. Anything else that enters (traffic, passengers) saves
// nothing. A later drive continues from here (the map manager resumes it).

#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/traffic/PlayerDetector.h"

namespace ak {

class CheckPoint : public PlayerDetector {
public:
    std::string map;  // stored as the last map

    static void Describe(TypeInfo<CheckPoint>& t) {
        t.Base<PlayerDetector>().Field("map", &CheckPoint::map).Operation("SaveLocation", &CheckPoint::SaveLocation);
    }

    // Writes, in this order: position, rotation, distance, fuel, passengers, telolet count, map.
    // Without a live bus there is nothing to record and nothing is written.
    void SaveLocation();

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ak
