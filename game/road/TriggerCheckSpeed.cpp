/*
 * Polls the bus by having each poll that finds it too fast schedule the next one, so a stop, an
 * exit or a missing vehicle ends the chain.
 */
#include "game/road/TriggerCheckSpeed.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/BusElementAssistant.h"
#include "packages/vehicle/VehicleController.h"

namespace ak {

void TriggerCheckSpeed::CheckBusSpeed() {
    const VehicleController* bus = BusElementAssistant::Vehicle();
    if (!isInside || !bus) return;
    if (static_cast<float>(bus->currentGear()) <= speedThreshold) {
        SpeedBelowThreshold();
        return;
    }
    Invoke("CheckBusSpeed", checkIteration);
    OnBusDrive.Invoke();
}

void TriggerCheckSpeed::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    // Set before the poll, which returns at once while isInside is false.
    isInside = true;
    CancelInvoke("CheckBusSpeed");
    CheckBusSpeed();
}

void TriggerCheckSpeed::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag("Player")) isInside = false;
}

void TriggerCheckSpeed::SpeedBelowThreshold() { OnBusStop.Invoke(); }

}  // namespace ak
