/*
 * Hands out pooled traffic cars and keeps the count of those held under the cap. The static entry
 * points reach the scene's manager through _Instance, set in OnCreate, and find nothing to work on
 * when it is gone. A capped car takes its place in TakePlace before Spawn fetches it, and
 * OnRecycle gives the place back. Start registers the templates with the pool, from which Spawn
 * later draws its cars.
 */
#include "game/traffic/AIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "game/infra/GameLayers.h"
#include "game/engagement/VideoAdsManager.h"
#include "game/infra/ObjectPool.h"
#include "game/passengers/PassengerBehaviour.h"
#include "game/road/PoliceBehaviour.h"
#include "game/traffic/AIWheelDrive.h"
#include "game/ui/UIManager.h"

namespace ak {
namespace {

template <class T>
void Register(const std::vector<Ref<T>>& templates) {
    for (const Ref<T>& ref : templates) {
        // Empty entries in a template list are skipped, so they get no pool.
        if (T* original = ref.Get()) ObjectPool::CreatePool(*original);
    }
}

}  // namespace

void AIManager::Describe(TypeInfo<AIManager>& t) {
    t.Field("ais", &AIManager::ais)
        .Field("polisiTilang", &AIManager::polisiTilang)
        .Field("passengers", &AIManager::passengers)
        .Field("maxAI", &AIManager::maxAI)
        .Field("maxBus", &AIManager::maxBus)
        .Operation("SetMaxAI", &AIManager::SetMaxAI)
        .Operation("Recycle", &AIManager::Recycle);
}

// ---- lifecycle ------------------------------------------------------------------------------

// Before the scene's colliders join the world: the cars' player ranges meet the player's layer
// alone (see GameLayers).
void AIManager::OnCreate() {
    _Instance = this;
    for (int layer = 0; layer < Layers::COUNT; ++layer) {
        Physics::IgnoreLayerCollision(GameLayers::PLAYER_RANGE, layer, layer != GameLayers::PLAYER);
    }
}

void AIManager::Start() {
    Register(ais);
    Register(passengers);
    if (PoliceBehaviour* police = polisiTilang.Get()) ObjectPool::CreatePool(*police);
}

// Subscribed only while enabled; OnDisable takes out the same handler, so the two must stay
// paired.
void AIManager::OnEnable() { UIManager::OnQualitySet.Add(this, &AIManager::SetMaxAI); }
void AIManager::OnDisable() { UIManager::OnQualitySet.Remove(this, &AIManager::SetMaxAI); }

// ---- hand-outs ------------------------------------------------------------------------------

PassengerBehaviour* AIManager::Passenger() {
    const AIManager* manager = _Instance.Get();
    if (!manager || manager->passengers.empty()) return nullptr;
    // The upper bound is exclusive, so the draw is a valid index; an empty list has already
    // returned null above.
    const int pick = Random::Range(0, static_cast<int>(manager->passengers.size()));
    return manager->passengers[static_cast<std::size_t>(pick)].Get();
}

PoliceBehaviour* AIManager::Polisi() {
    const AIManager* manager = _Instance.Get();
    return manager ? manager->polisiTilang.Get() : nullptr;
}

bool AIManager::TakePlace() {
    AIManager* manager = _Instance.Get();
    // Test and count happen in one call, so a caller that gets true already owns its place and
    // must not count it again.
    if (!manager || manager->spawnedAI >= manager->maxAI) return false;
    ++manager->spawnedAI;
    return true;
}

AIWheelDrive* AIManager::AI() {
    if (!TakePlace()) return nullptr;
    const AIManager* manager = _Instance.Get();
    const int count = static_cast<int>(manager->ais.size());
    int index = 0;
    // The draw runs from 0 to 99, so 0 to 10 is rare, 11 in 100. In the rare case a second draw of
    // 0 to 9 picks template 1 for 6 to 9 and template 0 otherwise: about 4.4% and 6.6% of all
    // cars. The common templates share the other 89% evenly.
    if (Random::Range(0, 100) >= RARE_IN_100) {
        index = Random::Range(FIRST_COMMON, count);
    } else {
        index = Random::Range(0, 10) > 5 ? 1 : 0;
    }
    return manager->Spawn(index);
}

AIWheelDrive* AIManager::GetAI(bool bus) {
    const AIManager* manager = _Instance.Get();
    if (!manager) return nullptr;
    // With `bus` the draw starts at template 1, which is then as likely as each common one;
    // template 0 is not handed out here.
    return manager->Spawn(Random::Range(bus ? 1 : FIRST_COMMON, static_cast<int>(manager->ais.size())));
}

AIWheelDrive* AIManager::Spawn(int index) const {
    // An index past the end and an empty entry both lead to the logged error and null. No lower
    // bound is tested: callers pass 0 or more.
    AIWheelDrive* original = index < static_cast<int>(ais.size()) ? ais[static_cast<std::size_t>(index)].Get() : nullptr;
    if (!original) {
        Log::Error("AIManager: no car template at index ", index, " of ", ais.size(), "; the scene needs at least three");
        return nullptr;
    }
    return &ObjectPool::Spawn(*original);
}

// ---- the live count and recycling -----------------------------------------------------------

void AIManager::OnRecycle() {
    if (AIManager* manager = _Instance.Get()) --manager->spawnedAI;
}

// A lower cap recycles nothing: with 18 cars counted and a new cap of 10, TakePlace refuses until
// the count has dropped to 9.
void AIManager::SetMaxAI(int i) { maxAI = i == 0 ? 10 : i == 1 ? 15 : 20; }

void AIManager::Recycle() {
    // The cars are gathered first and recycled in a second pass, so the scene tree is not changed
    // while it is being walked. Each reference is resolved again then, which skips a car that has
    // gone meanwhile.
    std::vector<Ref<AIWheelDrive>> live;
    for (const Scene* scene : Runtime::Current().Scenes()) {
        for (const GameObject* root : scene->rootObjects()) {
            for (AIWheelDrive* car : root->GetComponentsInChildren<AIWheelDrive>()) live.emplace_back(car);
        }
    }
    for (const Ref<AIWheelDrive>& ref : live) {
        if (AIWheelDrive* car = ref.Get()) ObjectPool::Recycle(*car);
    }
    // The cars went straight to the pool without passing through OnRecycle, so the count is reset
    // here in one step.
    spawnedAI = 0;
    // The handler removes itself, so one AssignAIRemoval leads to one clearing, not one at every
    // later videoFinish.
    VideoAdsManager::videoFinish.Remove(this, &AIManager::Recycle);
}

void AIManager::AssignAIRemoval() {
    if (AIManager* manager = _Instance.Get()) VideoAdsManager::videoFinish.Add(manager, &AIManager::Recycle);
}

void AIManager::ResignAIRemoval() {
    if (AIManager* manager = _Instance.Get()) VideoAdsManager::videoFinish.Remove(manager, &AIManager::Recycle);
}

}  // namespace ak
