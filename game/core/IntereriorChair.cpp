/*
 * Hands out seats at random from the free list, removing each entry so it is not drawn again
 * before ResetChairs.
 */
#include "game/core/IntereriorChair.h"

#include "engine/core/Random.h"
#include "game/save/SaveStoreManager.h"

namespace ak {

int IntereriorChair::Limit() {
    if (SaveStoreManager::IsSDD()) return DOUBLE_DECKER_LIMIT;
    return SaveStoreManager::SHD_Upgraded() ? 0 : HIGH_DECK_LIMIT;
}

GameObject* IntereriorChair::Take() {
    // On the double-decker a seat is still given with 12 free; at 11 the answer is null.
    if (!Available()) return nullptr;
    const int index = Random::Range(0, static_cast<int>(availableChairs.size()));
    const Ref<GameObject> seat = availableChairs[static_cast<std::size_t>(index)];
    availableChairs.erase(availableChairs.begin() + index);
    return seat.Get();
}

}  // namespace ak
