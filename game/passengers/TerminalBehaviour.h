#pragma once
// A terminal: where a trip ends. A speed-checking zone like a stop; when the bus stands in it on
// the door side, it offers the door, and opening the door ends the trip through the hub and
// makes this terminal the next trip's start. A trip may not end at the terminal it started from
// below a displayed distance of 100.
//
// The terminal faces along its local +X.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/road/TriggerCheckSpeed.h"

namespace ak {

class PassengerWaypoint;

class TerminalBehaviour : public TriggerCheckSpeed {
public:
    static constexpr float SAME_TERMINAL_DISTANCE = 100.0f;  // displayed distance

    Vector3 forward = Vec3::Zero;
    Quaternion forwardQ = Quat::Identity;
    Ref<PassengerWaypoint> rendevouzPoint;  // where alighting passengers go and vanish
    std::string map;                        // compared with the trip's start location
    Ref<GameObject> instruction;            // shown unless the trip started here

    static void Describe(TypeInfo<TerminalBehaviour>& t);

    // The action the door runs here: end the trip, then start the next one from this terminal.
    void EndTripHere();

protected:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SpeedBelowThreshold() override;
};

}  // namespace ak
