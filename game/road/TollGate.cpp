#include "game/road/TollGate.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/core/BusElementAssistant.h"
#include "game/core/GameManager.h"
#include "game/infra/GameLayers.h"
#include "packages/vehicle/VehicleController.h"

namespace ak {

bool TollGate::IsPlayer(const RaycastHit& hit) { return hit.gameObject().layer() == GameLayers::PLAYER; }

void TollGate::ClosingGate(const RaycastHit& hit) {
    if (IsPlayer(hit)) {
        playerExit = true;
        return;
    }
    if (forBus_) return;
    StopGate::ClosingGate(hit);
}

void TollGate::ProcessGate(const RaycastHit& hit) {
    if (!IsPlayer(hit)) {
        StopGate::ProcessGate(hit);
        return;
    }
    PlayerProcess();
    if (VehicleController* v = BusElementAssistant::Vehicle()) {
        v->brakeInput = 1.0f;
        v->cutGas = true;
        v->canControl = false;
        holdsBus_ = true;
    }
}

void TollGate::CheckingGate() {
    StopGate::CheckingGate();
    if (!playerExit) return;
    GameManager::OnTollPaymentEnd.Remove(this, &TollGate::OpenGate);
    playerExit = false;
    hasPassed = true;
}

void TollGate::FixedUpdate() {
    const GameObject* p = pivot.Get();
    if (p && isOpen && !isProcess && !forBus_) {
        const auto seen = Approaching(p->transform());
        if (seen && IsPlayer(*seen)) {
            CloseGate();
            ProcessGate(*seen);
            return;
        }
    }
    StopGate::FixedUpdate();
}

void TollGate::PlayerProcess() {
    isProcess = true;
    forBus_ = true;
    // Once: a bus stopped here again before it left (the barrier came down in front of it) must
    // not leave a second subscription behind, which would open this gate at the next toll.
    GameManager::OnTollPaymentEnd.Remove(this, &TollGate::OpenGate);
    GameManager::OnTollPaymentEnd.Add(this, &TollGate::OpenGate);
    Log::Info("Add open gate");
    GameManager::StartTollPayment();
}

void TollGate::OpenGate() {
    StopGate::OpenGate();
    if (holdsBus_) {
        holdsBus_ = false;
        if (VehicleController* v = BusElementAssistant::Vehicle()) {
            v->canControl = true;
            v->cutGas = false;
        }
    }
    Arm(1.0f, OPEN_FROM);
}

void TollGate::CloseGate() {
    StopGate::CloseGate();
    forBus_ = false;
    Arm(-1.0f, 1.0f);
}

void TollGate::Arm(float multiplier, float from) const {
    Animator* arm = plang.Get();
    if (!arm) return;
    arm->SetFloat("multiplier", multiplier);
    arm->Play("Gate", 0, from);
}

// A gate whose scene went away must not be opened by a later payment.
void TollGate::OnDisable() {
    StopGate::OnDisable();
    GameManager::OnTollPaymentEnd.Remove(this, &TollGate::OpenGate);
}

}  // namespace ak
