/*
 * Records the bus's state for a later resume when the player enters the zone, writing the pose and
 * map through the save store's setters and the counters straight into the default save file.
 */
#include "game/road/CheckPoint.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/BusElementAssistant.h"
#include "game/save/SaveStoreManager.h"
#include "packages/savefile/SaveFile.h"

namespace ak {

void CheckPoint::OnTriggerEnter(Collider& other) {
    // The base handler runs for whatever enters; only the saving is limited to the player.
    PlayerDetector::OnTriggerEnter(other);
    if (other.gameObject().CompareTag("Player")) SaveLocation();
}

void CheckPoint::SaveLocation() {
    const BusElementAssistant* bus = BusElementAssistant::_Instance.Get();
    if (!bus) return;
    SaveStoreManager::LastPosition(bus->transform().position());
    SaveStoreManager::LastRotation(bus->transform().rotation());
    SaveFile& file = SaveFile::Default();
    file.Save(BusElementAssistant::Distance(), SaveStoreManager::LAST_DISTANCE);
    file.Save(BusElementAssistant::Fuel(), SaveStoreManager::LAST_FUEL);
    // The braces fix the stored type at 32 bits and make the compiler reject a narrowing
    // conversion.
    file.Save(std::int32_t{BusElementAssistant::TotalPassenger()}, SaveStoreManager::LAST_PASSENGER);
    file.Save(std::int32_t{BusElementAssistant::TeloletCount()}, SaveStoreManager::LAST_TELOLET);
    SaveStoreManager::LastMap(map);
}

}  // namespace ak
