/*
 * Raises the scene's events, in pairs that bracket an interruption of driving. Most operations are
 * plain calls that raise and return, but a ticket runs as a routine on the live hub: it stages the
 * scene beside the bus and raises its own start event only after a wait. EndTilang undoes that
 * staging from the same bus references.
 */
#include "game/core/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "game/core/BusElementAssistant.h"
#include "packages/vehicle/VehicleCamera.h"

namespace ak {
namespace {

const Vector3 TILANG_SPOT{-2.0f, 0.0f, 5.5f};  // two metres left, five and a half ahead

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void GameManager::StartTransaction() { OnTransactionStart.Raise(); }
void GameManager::EndTransaction() { OnTransactionEnd.Raise(); }
void GameManager::StartTrip() { OnTripStart.Raise(); }
void GameManager::EndTrip() { OnTripEnd.Raise(); }

void GameManager::StartTilang() {
    StartTransaction();
    GameManager* hub = _Instance.Get();
    if (!hub) {
        Log::Error("StartTilang: no event hub in the scene");
        return;
    }
    hub->StartRoutine(hub->TilangProcess());
}

Routine GameManager::TilangProcess() {
    BusElementAssistant* bus = BusElementAssistant::_Instance.Get();
    // With no bus the routine ends here and OnTilangStart is not raised.
    if (!bus) co_return;
    if (VehicleCamera* cam = bus->cam.Get()) cam->SwitchView(TILANG_VIEW);
    SetActive(bus->supirGO, false);
    if (GameObject* scene = bus->sceneTilangGO.Get()) {
        Transform& t = scene->transform();
        // The bus is parent only long enough to read TILANG_SPOT in its frame; once detached, the
        // scene stays put in the world.
        t.SetParent(&bus->transform(), false);
        t.SetLocalPosition(TILANG_SPOT);
        // Its local rotation would otherwise be the world rotation the last ticket left it with,
        // turning the scene away from a bus that now faces another way.
        t.SetLocalRotation(Quat::Identity);
        t.SetParent(nullptr, true);
        scene->SetActive(true);
    }
    co_await WaitForSeconds(TILANG_SECONDS);
    OnTilangStart.Raise();
}

// Ends the ticket even when no bus is live: both end events are still raised, and only the driver,
// scene and camera steps are skipped. The camera returns to the view number held in the bus's
// camID.
void GameManager::EndTilang() {
    BusElementAssistant* bus = BusElementAssistant::_Instance.Get();
    if (bus) {
        SetActive(bus->supirGO, true);
        SetActive(bus->sceneTilangGO, false);
    }
    EndTransaction();
    if (bus) {
        if (VehicleCamera* cam = bus->cam.Get()) cam->SwitchView(bus->camID);
    }
    OnTilangEnd.Raise();
}

void GameManager::StartEmptyFuel() {
    StartTransaction();
    OnEmptyFuelStart.Raise();
}

void GameManager::EndEmptyFuel() {
    EndTransaction();
    OnEmptyFuelEnd.Raise();
}

void GameManager::StartTollPayment() {
    StartTransaction();
    OnTollPaymentStart.Raise();
}

void GameManager::PaidTollPayment() {
    EndTransaction();
    OnTollPaymentEnd.Raise();
}

void GameManager::StartTrafficStuck(const std::string& text) { OnTrafficStuck.Raise(text); }
void GameManager::EndTrafficStuck(const std::string& text) { OnTrafficEnd.Raise(text); }

}  // namespace ak
