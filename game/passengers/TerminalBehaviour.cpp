/*
 * Prepares the end of a trip in stages as the bus arrives. Entering the zone publishes the meeting
 * point and hooks EndTripHere to OnBusStop; slowing down inside checks distance and side, then
 * shows the door button and hands OnBusStop to the door. Opening the door thus runs what was
 * registered on entry, and leaving the zone withdraws the button.
 */
#include "game/passengers/TerminalBehaviour.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/core/BusElementAssistant.h"
#include "game/core/GameManager.h"
#include "game/passengers/DoorSide.h"
#include "game/passengers/PassengerWaypoint.h"
#include "game/save/SaveStoreManager.h"

namespace ak {

void TerminalBehaviour::Describe(TypeInfo<TerminalBehaviour>& t) {
    t.Base<TriggerCheckSpeed>()
        .Field("rendevouzPoint", &TerminalBehaviour::rendevouzPoint)
        .Field("map", &TerminalBehaviour::map)
        .Field("instruction", &TerminalBehaviour::instruction)
        .Operation("EndTripHere", &TerminalBehaviour::EndTripHere);
}

void TerminalBehaviour::OnEnable() {
    forward = transform().TransformDirection(Vec3::Right);
    forwardQ = Quat::LookRotation(forward);
    if (GameObject* hint = instruction.Get()) hint->SetActive(map != SaveStoreManager::Start_Location());
}

void TerminalBehaviour::OnTriggerEnter(Collider& other) {
    TriggerCheckSpeed::OnTriggerEnter(other);
    if (!other.gameObject().CompareTag("Player")) return;
    GameManager::terminal = rendevouzPoint;
    // Cleared first, so that one listener is left however often the bus drives in.
    OnBusStop.RemoveAllListeners();
    OnBusStop.AddListener(this, &TerminalBehaviour::EndTripHere);
}

void TerminalBehaviour::OnTriggerExit(Collider& other) {
    TriggerCheckSpeed::OnTriggerExit(other);
    if (other.gameObject().CompareTag("Player")) BusElementAssistant::ToggleDoorButton(false);
}

void TerminalBehaviour::SpeedBelowThreshold() {
    const std::string start = SaveStoreManager::Start_Location();
    const float distance = BusElementAssistant::TotalDistance();
    Log::Info(map, " ", start, " ", distance);
    // Both conditions must hold to refuse: at the starting terminal 99 is too short and 100 is
    // enough, while another terminal accepts any distance.
    if (map == start && distance < SAME_TERMINAL_DISTANCE) {
        Log::Info("drop di terminal yang sama dibawah 100");
        return;
    }
    if (!OnDoorSide(forward)) {
        Log::Info("wrong side");
        return;
    }
    BusElementAssistant::ToggleDoorButton(true);
    BusElementAssistant::OnDoorOpen = {this, &OnBusStop};
}

void TerminalBehaviour::EndTripHere() {
    // The trip is ended while the store still holds its old start location; only then does this
    // terminal replace it.
    GameManager::EndTrip();
    SaveStoreManager::Start_Location(map);
}

}  // namespace ak
