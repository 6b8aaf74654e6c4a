// Object pool cost: a Spawn and Recycle pair of a real traffic car (the Sedan template: a
// dynamic body, box collider, sensor, four wheel colliders, mesh renderers and the AI driver)
// after warm-up, in time and heap allocations (malloc included); and, for scale, the plain clone
// and destruction the pool saves. Each spawned car is enabled in a world with a ground and
// stepped once, so its body, wheels and renderers really join and leave.
// Last line: figure: spawn-recycle-us=<x> allocs-per-cycle=<y> clone-destroy-us=<z>

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/BenchSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "game/infra/GameTypes.h"
#include "game/infra/ObjectPool.h"
#include "game/traffic/AIWheelDrive.h"

namespace ak {
namespace {

constexpr int WARM_UP = 64;
constexpr float DT = 0.02f;

double g_spawnRecycleUs = 0.0;
double g_allocsPerCycle = 0.0;
double g_cloneDestroyUs = 0.0;

// A runtime with the game's types, a ground to stand on and the Sedan template.
struct Garage {
    Garage() {
        RegisterGameTypes();
        GameObject& ground = GameObject::Create("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({400, 1, 400});
        GameObject* sedan = SceneManager::templates().Find("Traffic/Sedan");
        car = sedan ? sedan->GetComponent<AIWheelDrive>() : nullptr;
    }
    const int quiet = Log::AddSink([](const LogLine&) {});
    Runtime rt;
    AIWheelDrive* car = nullptr;
    ~Garage() { Log::RemoveSink(quiet); }
};

void BM_SpawnRecycle(benchmark::State& state) {
    Garage garage;
    if (!garage.car) {
        state.SkipWithError("no Traffic/Sedan template");
        return;
    }
    AIWheelDrive& original = *garage.car;
    ObjectPool::CreatePool(original);
    AIWheelDrive* live[2] = {&ObjectPool::Spawn(original), &ObjectPool::Spawn(original, {10, 0, 0})};
    for (int i = 0; i < WARM_UP; ++i) {
        ObjectPool::Recycle(*live[i % 2]);
        live[i % 2] = &ObjectPool::Spawn(original, {static_cast<float>(i % 2) * 10, 0, 0}, Quat::Identity, nullptr);
        garage.rt.Tick(DT);
    }

    double us = 0.0;
    long allocations = 0;
    long cycles = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        const auto t0 = std::chrono::steady_clock::now();
        ObjectPool::Recycle(*live[cycles % 2]);
        live[cycles % 2] = &ObjectPool::Spawn(original, {static_cast<float>(cycles % 2) * 10, 0, 0}, Quat::Identity, nullptr);
        garage.rt.Tick(DT);
        us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        allocations += bench::AllocationCount() - before;
        ++cycles;
    }
    g_spawnRecycleUs = us / static_cast<double>(cycles);
    g_allocsPerCycle = static_cast<double>(allocations) / static_cast<double>(cycles);
    state.counters["us/cycle"] = g_spawnRecycleUs;
    state.counters["allocs/cycle"] = g_allocsPerCycle;
}
BENCHMARK(BM_SpawnRecycle)->Unit(benchmark::kMicrosecond);

// The same work without the pool: a clone enabled, stepped once and destroyed.
void BM_CloneDestroy(benchmark::State& state) {
    Garage garage;
    if (!garage.car) {
        state.SkipWithError("no Traffic/Sedan template");
        return;
    }
    double us = 0.0;
    long cycles = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        AIWheelDrive& car = Instantiate(*garage.car, Vec3::Zero, Quat::Identity);
        car.gameObject().SetActive(true);
        garage.rt.Tick(DT);
        Destroy(car.gameObject());
        garage.rt.Tick(DT);
        us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        ++cycles;
    }
    g_cloneDestroyUs = us / static_cast<double>(cycles);
    state.counters["us/cycle"] = g_cloneDestroyUs;
}
BENCHMARK(BM_CloneDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ak

int main(int argc, char** argv) {
    return ak::bench::Main(argc, argv, [] {
        return ak::bench::Format("spawn-recycle-us=%.1f allocs-per-cycle=%.2f clone-destroy-us=%.1f",
                                 ak::g_spawnRecycleUs, ak::g_allocsPerCycle, ak::g_cloneDestroyUs);
    });
}
