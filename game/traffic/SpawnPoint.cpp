#include "game/traffic/SpawnPoint.h"

#include "engine/core/GameObject.h"
#include "game/core/BusElementAssistant.h"
#include "game/flow/MapManager.h"
#include "game/save/SaveStoreManager.h"
#include "packages/savefile/SaveFile.h"

namespace ak {

bool SpawnPoint::StartsHere() const {
    if (MapManager::StartMap() != location) return false;
    return !SaveFile::Default().Exists(SaveStoreManager::LAST_POS);  // else the saved drive places the bus
}

// The trip's start is written when the scene's objects are created, before any of them is
// enabled: a terminal reads it when it is enabled, wherever it stands in the scene.
void SpawnPoint::OnCreate() {
    if (StartsHere()) SaveStoreManager::Start_Location(location);
}

void SpawnPoint::OnEnable() {
    if (StartsHere()) BusElementAssistant::SpawnBus(transform().position(), transform().rotation());
}

}  // namespace ak
