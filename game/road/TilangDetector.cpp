/*
 * Fines the bus for running a red light, in two halves joined by GameManager::masukTilangArea. An
 * entry detector sets that flag; an exit detector that finds it set calls StopTheBus, which takes
 * control away and schedules Tilang to move the bus and start the ticket sequence.
 */
#include "game/road/TilangDetector.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "game/core/BusElementAssistant.h"
#include "game/core/GameManager.h"
#include "packages/audio/AudioToolkit.h"
#include "packages/vehicle/VehicleController.h"

namespace ak {

void TilangDetector::SetPlayerVehicle() {
    VehicleController* bus = BusElementAssistant::Vehicle();
    const GameObject* spot = tilangSpot.Get();
    if (!bus || !spot) return;
    bus->transform().SetPositionAndRotation(spot->transform().position(), Quat::LookRotation(forward));
}

void TilangDetector::Tilang() {
    SetPlayerVehicle();
    GameManager::StartTilang();
}

void TilangDetector::Start() {
    const GameObject* spot = tilangSpot.Get();
    if (!spot) {
        Log::Error(gameObject().name(), ": a ticket detector needs its ticket spot");
        SetEnabled(false);
        return;
    }
    forward = spot->transform().TransformDirection(Vec3::Up);
}

void TilangDetector::OnDisable() {
    // Only a detector that set the shared flag clears it, so disabling another one leaves the
    // registration standing.
    if (!canChangeStatus) return;
    GameManager::masukTilangArea = false;
    canChangeStatus = false;
}

void TilangDetector::OnTriggerEnter(Collider& other) {
    if (!isEnter) return;
    PlayerDetector::OnTriggerEnter(other);
    if (!other.gameObject().CompareTag(LAMP_TAG)) return;
    canChangeStatus = true;
    GameManager::masukTilangArea = true;
    Log::Info("register player");
}

void TilangDetector::OnTriggerExit(Collider& other) {
    if (isEnter) return;
    PlayerDetector::OnTriggerExit(other);
    if (!other.gameObject().CompareTag(LAMP_TAG) || !GameManager::masukTilangArea) return;
    StopTheBus();
}

void TilangDetector::StopTheBus() {
    VehicleController* bus = BusElementAssistant::Vehicle();
    // canControl is also the guard against repeats: it is false after the first stop, so another
    // exit during the delay schedules no second ticket.
    if (!bus || !bus->canControl) return;
    bus->brakeInput = 1.0f;
    bus->cutGas = true;
    bus->canControl = false;
    AudioToolkit::Play("Police_Peluit");
    Invoke("Tilang", TILANG_DELAY);
}

}  // namespace ak
