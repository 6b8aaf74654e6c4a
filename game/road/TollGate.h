#pragma once
// A stop gate with a toll for the player's bus. Traffic passes as at a stop gate. The bus in the
// approach ray is stopped (brake 1, power cut, control taken) and the hub's toll payment starts;
// the gate waits for nothing else until the hub reports the toll paid (OnTollPaymentEnd), then
// opens and gives the bus its control back. It keeps the barrier open while ray 1 sees the bus
// leaving, and closes it (and stops listening to the hub) once ray 1 sees nothing.
// The arm (plang) plays "Gate" forwards to open and backwards, from its end, to close.
//
// Only the gate that stopped the bus gives it its control back: a toll gate opening for traffic
// leaves alone a bus that something else holds (another gate's payment, an open door).
// Opened on the bus's toll, the barrier stays up until the bus has driven through: a car still
// beyond it does not drop it in front of the bus, which would be asked the toll again. Open for a
// car, it drops as soon as the bus is in its approach rays and asks the bus the toll: the bus
// following the car drove through on the car's opening without paying.

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/road/StopGate.h"

namespace ak {

class TollGate : public StopGate {
public:
    static constexpr float OPEN_FROM = 0.1f;  // normalised time the arm starts rising from

    Ref<Animator> plang;
    bool playerExit = false;

    static void Describe(TypeInfo<TollGate>& t) {
        t.Base<StopGate>().Field("plang", &TollGate::plang).Operation("PlayerProcess", &TollGate::PlayerProcess);
    }

    void ClosingGate(const RaycastHit& hit) override;
    void ProcessGate(const RaycastHit& hit) override;
    void CheckingGate() override;
    void OpenGate() override;
    void CloseGate() override;
    void PlayerProcess();

protected:
    void FixedUpdate() override;
    void OnDisable() override;

private:
    static bool IsPlayer(const RaycastHit& hit);
    void Arm(float multiplier, float from) const;

    bool holdsBus_ = false;  // this gate stopped the bus and has not yet let it go
    bool forBus_ = false;    // the toll was asked of the bus, which has not yet driven through
};

}  // namespace ak
