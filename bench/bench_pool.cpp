// Object pool cost: a Spawn and Recycle pair of a registered 20-object template (one component
// per object) after warm-up, in time and heap allocations; and, for scale, the plain clone and
// destruction the pool saves.
// Last line: figure: spawn-recycle-ns=<x> allocs-per-cycle=<y>

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/BenchSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Instantiate.h"
#include "game/infra/ObjectPool.h"

namespace ak {
namespace {

double g_spawnRecycleNs = 0.0;
double g_allocsPerCycle = 0.0;

class CarPart : public Component {
public:
    float mass = 1.0f;
    static void Describe(TypeInfo<CarPart>& t) { t.Field("mass", &CarPart::mass); }

protected:
    void OnEnable() override { mass += 1.0f; }
};

constexpr int OBJECTS = 20;
constexpr int WARM_UP = 64;

// A car of a body and 19 parts in two levels, resting inactive outside every scene.
CarPart& MakeTemplate() {
    GameObject& root = Runtime::Current().CreateDetachedObject("Car");
    CarPart& car = root.AddComponent<CarPart>();
    Transform* level = &root.transform();
    for (int i = 1; i < OBJECTS; ++i) {
        GameObject& part = GameObject::Create("Part", i % 4 == 1 ? root.transform() : *level);
        part.AddComponent<CarPart>();
        if (i % 4 == 1) level = &part.transform();
    }
    return car;
}

void BM_SpawnRecycle(benchmark::State& state) {
    Runtime rt;
    CarPart& original = MakeTemplate();
    ObjectPool::CreatePool(original);
    CarPart* live[2] = {&ObjectPool::Spawn(original), &ObjectPool::Spawn(original)};
    for (int i = 0; i < WARM_UP; ++i) {
        ObjectPool::Recycle(*live[i % 2]);
        live[i % 2] = &ObjectPool::Spawn(original, {static_cast<float>(i), 0, 0}, Quat::Identity, nullptr);
    }
    rt.Tick(0.02f);

    double ns = 0.0;
    long allocations = 0;
    long cycles = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        const auto t0 = std::chrono::steady_clock::now();
        ObjectPool::Recycle(*live[cycles % 2]);
        live[cycles % 2] = &ObjectPool::Spawn(original, {1, 0, 2}, Quat::Identity, nullptr);
        ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
        allocations += bench::AllocationCount() - before;
        ++cycles;
    }
    g_spawnRecycleNs = ns / static_cast<double>(cycles);
    g_allocsPerCycle = static_cast<double>(allocations) / static_cast<double>(cycles);
    state.counters["ns/cycle"] = g_spawnRecycleNs;
    state.counters["allocs/cycle"] = g_allocsPerCycle;
}
BENCHMARK(BM_SpawnRecycle)->Unit(benchmark::kNanosecond);

void BM_CloneDestroy(benchmark::State& state) {
    Runtime rt;
    CarPart& original = MakeTemplate();
    for (auto _ : state) {
        CarPart& car = Instantiate(original, Vec3::Zero, Quat::Identity);
        car.gameObject().SetActive(true);
        Destroy(car.gameObject());
        rt.Tick(0.02f);
    }
}
BENCHMARK(BM_CloneDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ak

int main(int argc, char** argv) {
    return ak::bench::Main(argc, argv, [] {
        return ak::bench::Format("spawn-recycle-ns=%.0f allocs-per-cycle=%.2f", ak::g_spawnRecycleNs,
                                 ak::g_allocsPerCycle);
    });
}
