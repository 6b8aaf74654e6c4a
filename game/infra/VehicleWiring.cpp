/*
 * Points three VehicleHooks callbacks at UIManager functions; connecting again just assigns the
 * same targets.
 */
#include "game/infra/VehicleWiring.h"

#include "game/ui/UIManager.h"
#include "packages/vehicle/VehicleHooks.h"

namespace ak {

void VehicleWiring::Connect() {
    VehicleHooks::onReverseGearChanged = &UIManager::ReverseGearIcon;
    VehicleHooks::isTouch = &UIManager::IsTouch;
    VehicleHooks::controlSideChanged = &UIManager::OnReverse;
}

}  // namespace ak
