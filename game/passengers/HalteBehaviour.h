#pragma once
// A bus stop (halte): a speed-checking zone with waiting passengers. When the bus stands still
// in it with the stop on its door side, the stop offers the door; opening it runs OnBusStop,
// which tells every passenger placed by the last Populate to board.
//
// The stop faces along its local -Y (scene stops stand rotated so that it lies flat), and a
// standing passenger's turn is about its local +Z.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/road/TriggerCheckSpeed.h"

namespace ak {

class HumanSpawnPoint;
class PassengerBehaviour;

class HalteBehaviour : public TriggerCheckSpeed {
public:
    static constexpr int MIN_NPC = 2;
    static constexpr int HESITANT_ABOVE = 70;  // a draw in [0, 100) above this makes a passenger hesitant
    static constexpr int MAX_TURN = 45;        // degrees either way for the ordinary standing pose

    std::vector<Ref<PassengerBehaviour>> spawnedNPC;
    std::vector<Ref<HumanSpawnPoint>> spawnPoint;
    std::vector<Ref<HumanSpawnPoint>> availableSpawnPoint;
    int maxNPC = 6;
    Vector3 forward = Vec3::Zero;
    Quaternion forwardQ = Quat::Identity;

    static void Describe(TypeInfo<HalteBehaviour>& t);

    // Replaces the waiting passengers: 2 up to maxNPC - 1 of them on distinct spawn points (with
    // a maxNPC below 3, exactly maxNPC).
    void Populate();
    void RecycleNPC();
    void ToogleDoorButton(bool b);

protected:
    void OnEnable() override;
    void OnTriggerExit(Collider& other) override;
    void SpeedBelowThreshold() override;

private:
    int Count() const;
    void Place(HumanSpawnPoint& point);
};

}  // namespace ak
