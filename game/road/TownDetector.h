#pragma once
// The zone about a town's edge where the road to the next town begins: the scene is wired to
// load that road's scene when the player's bus enters and to unload it five seconds after the
// bus has left. Coming back within those five seconds keeps the scene and loads nothing.
// Unloaded -> Loaded (entered) -> Unload pending (left) -> Unloaded (5 s) or Loaded (entered).

#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/traffic/PlayerDetector.h"

namespace ak {

class TownDetector : public PlayerDetector {
public:
    static constexpr float UNLOAD_DELAY = 5.0f;  // seconds after the bus left

    std::string connectionScene = "SMG-JGJ";
    bool removing = false;  // an unload is pending

    static void Describe(TypeInfo<TownDetector>& t) {
        t.Base<PlayerDetector>()
            .Field("connectionScene", &TownDetector::connectionScene)
            .Operation("LoadMap", &TownDetector::LoadMap)
            .Operation("RemovingMap", &TownDetector::RemovingMap)
            .Operation("RemoveMap", &TownDetector::RemoveMap);
    }

    // Adds the road scene through the map manager (which skips a scene it holds), or, while an
    // unload is pending, only calls that unload off.
    void LoadMap();
    // Schedules RemoveMap in UNLOAD_DELAY seconds.
    void RemovingMap();
    void RemoveMap();
};

}  // namespace ak
