#include "game/traffic/SpawnPoint.h"

#include "engine/core/GameObject.h"
#include "game/core/BusElementAssistant.h"
#include "game/flow/MapManager.h"
#include "game/save/SaveStoreManager.h"
#include "packages/savefile/SaveFile.h"

namespace ak {

void SpawnPoint::OnEnable() {
    if (MapManager::StartMap() != location) return;
    if (SaveFile::Default().Exists(SaveStoreManager::LAST_POS)) return;  // the saved drive places the bus
    SaveStoreManager::Start_Location(location);
    BusElementAssistant::SpawnBus(transform().position(), transform().rotation());
}

}  // namespace ak
