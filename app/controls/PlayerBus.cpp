/*
 * Searches scene by scene and root by root and stops at the first match, so their order decides
 * between several; null means none was found.
 */
#include "app/controls/PlayerBus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "packages/vehicle/VehicleController.h"

namespace ak {

VehicleController* PlayerBus::Find() {
    for (Scene* scene : Runtime::Current().Scenes()) {
        for (GameObject* root : scene->rootObjects()) {
            for (VehicleController* car : root->GetComponentsInChildren<VehicleController>()) {
                if (!car->aiController && car->gameObject().CompareTag("Player")) return car;
            }
        }
    }
    return nullptr;
}

}  // namespace ak
