/*
 * Ties waiting passengers to the bus door. Populate clears the old crowd, then Place takes
 * passengers from ObjectPool and subscribes each to OnBusStop. SpeedBelowThreshold hands that
 * event to the bus as its door-open action. OnEnable must have run first, because the facing and
 * the passenger limit used by the other methods are set there.
 */
#include "game/passengers/HalteBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/core/BusElementAssistant.h"
#include "game/infra/ObjectPool.h"
#include "game/passengers/DoorSide.h"
#include "game/passengers/HumanSpawnPoint.h"
#include "game/passengers/NPCAnimation.h"
#include "game/passengers/PassengerBehaviour.h"
#include "game/traffic/AIManager.h"

namespace ak {

void HalteBehaviour::Describe(TypeInfo<HalteBehaviour>& t) {
    t.Base<TriggerCheckSpeed>()
        .Field("spawnPoint", &HalteBehaviour::spawnPoint)
        .Field("maxNPC", &HalteBehaviour::maxNPC)
        .Operation("Populate", &HalteBehaviour::Populate)
        .Operation("RecycleNPC", &HalteBehaviour::RecycleNPC)
        .Operation("ToogleDoorButton", &HalteBehaviour::ToogleDoorButton);
}

void HalteBehaviour::OnEnable() {
    // The facing is computed here alone, so a stop rotated while enabled keeps the old one.
    forward = transform().TransformDirection(Vec3::Down);
    forwardQ = Quat::LookRotation(forward);
    // Six allowed passengers with four spawn points become four; a negative limit becomes zero.
    maxNPC = std::clamp(maxNPC, 0, static_cast<int>(spawnPoint.size()));
}

// ---- the door -------------------------------------------------------------------------------

void HalteBehaviour::SpeedBelowThreshold() {
    if (!OnDoorSide(forward)) {
        Log::Info("wrong side");
        return;
    }
    BusElementAssistant::ToggleDoorButton(true);
    // Assigned rather than added, so the door opens for the stop that offered it last.
    BusElementAssistant::OnDoorOpen = {this, &OnBusStop};
}

void HalteBehaviour::OnTriggerExit(Collider& other) {
    TriggerCheckSpeed::OnTriggerExit(other);
    if (other.gameObject().CompareTag("Player")) BusElementAssistant::ToggleDoorButton(false);
}

void HalteBehaviour::ToogleDoorButton(bool b) { BusElementAssistant::ToggleDoorButton(b); }

// ---- passengers -----------------------------------------------------------------------------

void HalteBehaviour::Populate() {
    // The old crowd leaves first, so that its spawn points are free for the new one.
    RecycleNPC();
    const int n = Count();
    availableSpawnPoint = spawnPoint;
    // Without this, passengers of the previous crowd would still be told to board.
    OnBusStop.RemoveAllListeners();
    for (int i = 0; i < n && !availableSpawnPoint.empty(); ++i) {
        const int pick = Random::Range(0, static_cast<int>(availableSpawnPoint.size()));
        HumanSpawnPoint* point = availableSpawnPoint[static_cast<std::size_t>(pick)].Get();
        // Erasing the pick keeps points distinct. A point that no longer exists still uses up a
        // turn, so fewer than n may appear.
        availableSpawnPoint.erase(availableSpawnPoint.begin() + pick);
        if (point) Place(*point);
    }
}

int HalteBehaviour::Count() const {
    if (maxNPC <= MIN_NPC) return maxNPC;  // too few places for the usual range
    // The upper bound is exclusive: a maxNPC of 6 gives 2 to 5.
    return Random::Range(MIN_NPC, maxNPC);
}

void HalteBehaviour::Place(HumanSpawnPoint& point) {
    // Draws of 71 to 99 pass, so 29 in 100 passengers are hesitant.
    const bool hesitant = Random::Range(0, 100) > HESITANT_ABOVE;
    // Points with a special pose keep the exact facing; others turn by -45 to 44 degrees.
    const int yaw = point.defaultAnimation != 0 ? 0 : Random::Range(-MAX_TURN, MAX_TURN);
    const Vector3 up = transform().TransformDirection(Vec3::Forward);
    const Quaternion rotation = Quat::AngleAxis(static_cast<float>(yaw), up) * forwardQ;
    PassengerBehaviour* look = AIManager::Passenger();
    if (!look) return;
    PassengerBehaviour& passenger = ObjectPool::Spawn(*look, point.transform().position(), rotation, nullptr);
    if (NPCAnimation* poses = passenger.anim.Get()) {
        poses->defaultClip = point.defaultAnimation;
        poses->Play(point.defaultAnimation);
    }
    passenger.isRandom = hesitant;
    // RecycleNPC compares this link to tell whether the passenger still belongs here.
    passenger.halte = this;
    spawnedNPC.emplace_back(passenger);
    OnBusStop.AddListener(&passenger, &PassengerBehaviour::GetOnBus);
}

void HalteBehaviour::RecycleNPC() {
    for (const Ref<PassengerBehaviour>& ref : spawnedNPC) {
        // Place spawns without a parent, so having one means the passenger has been moved since,
        // for example parked under the pool. Recycling a parked one again would destroy it.
        PassengerBehaviour* passenger = ref.Get();
        // A passenger the pool has since handed to another stop is that stop's now.
        if (!passenger || passenger->transform().parent() || passenger->halte.Get() != this) continue;
        ObjectPool::Recycle(*passenger);
    }
    spawnedNPC.clear();
}

}  // namespace ak
