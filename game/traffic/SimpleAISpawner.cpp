/*
 * Turns the time between Begin and End into a repeating call that tries one spot with one template
 * and may place nothing. Start prepares a pool per template, and the two running indexes carry on
 * from one Begin to the next.
 */
#include "game/traffic/SimpleAISpawner.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/infra/ObjectPool.h"
#include "game/traffic/AIManager.h"
#include "game/traffic/SimpleAI.h"
#include "game/traffic/Waypoint.h"

namespace ak {

void SimpleAISpawner::Describe(TypeInfo<SimpleAISpawner>& t) {
    t.Base<PlayerDetector>()
        .Field("cars", &SimpleAISpawner::cars)
        .Field("spots", &SimpleAISpawner::spots)
        .Field("mask", &SimpleAISpawner::mask)
        .Field("interval", &SimpleAISpawner::interval)
        .Operation("Begin", &SimpleAISpawner::Begin)
        .Operation("End", &SimpleAISpawner::End)
        .Operation("SpawnOne", &SimpleAISpawner::SpawnOne);
}

void SimpleAISpawner::Start() {
    for (const Ref<SimpleAI>& ref : cars) {
        if (SimpleAI* original = ref.Get()) ObjectPool::CreatePool(*original);
    }
}

void SimpleAISpawner::Begin() {
    // Without this a second Begin would leave two repeating calls running.
    CancelInvoke("SpawnOne");
    InvokeRepeating("SpawnOne", 0.0f, interval);
}

void SimpleAISpawner::End() { CancelInvoke("SpawnOne"); }

void SimpleAISpawner::SpawnOne() {
    if (spots.empty() || cars.empty()) return;
    // The spot index advances even when the attempt fails, so a blocked spot does not hold up the
    // others.
    Waypoint* spot = spots[nextSpot_++ % spots.size()].Get();
    SimpleAI* original = cars[nextCar_ % cars.size()].Get();
    if (!spot || !original) return;
    if (Physics::CheckSphere(spot->transform().position(), CLEARANCE, mask)) return;
    // Tested last, because a successful call uses up a place that only a spawned car gives back.
    if (!AIManager::TakePlace()) return;
    ++nextCar_;
    ObjectPool::Spawn(*original).PlaceOn(*spot);
}

}  // namespace ak
