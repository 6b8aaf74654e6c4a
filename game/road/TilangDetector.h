#pragma once
// A red-light ticket detector, on a lane a lamp holds. Both kinds react to a volume tagged
// "TrafficLamp", which the player's bus carries at its front:
// - an entry detector (`isEnter`), under the lamp's stop zone and so there only while red, just
//   past the stop line: the bus's volume entering it registers the bus (GameManager's
//   `masukTilangArea`); disabling the detector (the lamp turning green) clears what it set, so a
//   bus that waited for green is not fined;
// - an exit detector, beyond the junction: the bus's volume leaving it while registered stops the
//   bus (brake, power cut, control taken), blows the whistle and, 3 s later, puts the bus on the
//   ticket spot and starts the event hub's ticket sequence.
// An entry detector handles only entries and an exit detector only exits, each after the
// player detector's own step. A bus whose control is already taken (a ticket under way) is not
// stopped and fined again.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "game/traffic/PlayerDetector.h"

namespace ak {

class TilangDetector : public PlayerDetector {
public:
    static constexpr const char* LAMP_TAG = "TrafficLamp";
    static constexpr float TILANG_DELAY = 3.0f;

    Ref<GameObject> tilangSpot;
    Vector3 forward = Vec3::Zero;  // tilangSpot's local up in the world, taken at start
    Ref<GameObject> policeSpot;     // read by nothing
    bool isEnter = false;
    bool canChangeStatus = false;  // this detector registered the bus

    static void Describe(TypeInfo<TilangDetector>& t) {
        t.Base<PlayerDetector>()
            .Field("tilangSpot", &TilangDetector::tilangSpot)
            .Field("policeSpot", &TilangDetector::policeSpot)
            .Field("isEnter", &TilangDetector::isEnter)
            .Operation("SetPlayerVehicle", &TilangDetector::SetPlayerVehicle)
            .Operation("Tilang", &TilangDetector::Tilang);
    }

    // The bus onto the ticket spot, facing `forward`.
    void SetPlayerVehicle();
    void Tilang();

protected:
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void StopTheBus();
};

}  // namespace ak
