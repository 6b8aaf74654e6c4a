// The test town in steady traffic: 20 live cars on the lanes and 30 passengers (20 seated in
// the bus, 10 walking off to a meeting point far away), frames of 1/45 s after a warm-up; the
// median frame time and the heap allocations per frame.
// Last line: figure: frame-us=<x> allocs-per-frame=<y>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/headless/ScratchDataFolder.h"
#include "bench/support/BenchSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/BusElementAssistant.h"
#include "game/core/GameManager.h"
#include "game/infra/GameTypes.h"
#include "game/infra/ObjectPool.h"
#include "game/passengers/PassengerBehaviour.h"
#include "game/passengers/PassengerWaypoint.h"
#include "game/traffic/AIManager.h"
#include "game/traffic/AIWheelDrive.h"
#include "game/traffic/Waypoint.h"
#include "packages/audio/AudioToolkit.h"

namespace ak {
namespace {

constexpr float DT = 1.0f / 45.0f;
constexpr int CARS = 20;
constexpr int SEATED = 20;
constexpr int WALKING = 10;
constexpr int WARM_UP = 45 * 10;
constexpr int FRAMES = 45 * 40;

double g_frameUs = 0.0;
double g_allocsPerFrame = 0.0;

// Every lane waypoint of the town, in hierarchy order.
std::vector<Waypoint*> LaneNodes() {
    std::vector<Waypoint*> nodes;
    for (const GameObject* root : Runtime::Current().ActiveScene().rootObjects()) {
        if (root->name() == "Lanes") nodes = root->GetComponentsInChildren<Waypoint>();
    }
    return nodes;
}

void Populate() {
    AIManager* traffic = AIManager::_Instance.Get();
    traffic->SetMaxAI(2);
    const std::vector<Waypoint*> nodes = LaneNodes();
    for (int i = 0; i < CARS; ++i) {
        if (AIWheelDrive* car = AIManager::AI()) car->PlaceOn(*nodes[static_cast<std::size_t>(i * 11) % nodes.size()]);
    }
    for (int i = 0; i < SEATED; ++i) ObjectPool::Spawn(*AIManager::Passenger()).SitOnBus();
    GameObject& far = GameObject::Create("FarAway");
    far.transform().SetPosition({-300, 0, 300});
    GameManager::terminal = &far.AddComponent<PassengerWaypoint>();
    for (int i = 0; i < WALKING; ++i) {
        PassengerBehaviour& p = ObjectPool::Spawn(*AIManager::Passenger(), {-8, 0, 20.0f + static_cast<float>(i)},
                                                  Quat::Identity, nullptr);
        p.GetOffBus();
        p.target = AsPassengerWaypoint(GameManager::terminal.Get());
    }
}

void BM_TestTownFrame(benchmark::State& state) {
    const ScratchDataFolder fresh;
    const int quiet = Log::AddSink([](const LogLine&) {});
    Runtime rt;
    AudioToolkit sound(AudioLibrary::LoadDefault().value_or(AudioLibrary{}), std::make_unique<SilentAudioBackend>());
    RegisterGameTypes();
    SceneManager::LoadScene("TestTown");
    rt.Tick(DT);
    Populate();
    for (int i = 0; i < WARM_UP; ++i) rt.Tick(DT);

    std::vector<double> us;
    us.reserve(FRAMES);
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        const auto t0 = std::chrono::steady_clock::now();
        rt.Tick(DT);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        allocations += bench::AllocationCount() - before;
    }
    std::nth_element(us.begin(), us.begin() + static_cast<std::ptrdiff_t>(us.size() / 2), us.end());
    g_frameUs = us[us.size() / 2];
    g_allocsPerFrame = static_cast<double>(allocations) / static_cast<double>(us.size());
    state.counters["median-us"] = g_frameUs;
    state.counters["allocs/frame"] = g_allocsPerFrame;
    state.counters["live-cars"] = AIManager::_Instance.Get()->spawnedAI;
    Log::RemoveSink(quiet);
}
BENCHMARK(BM_TestTownFrame)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ak

int main(int argc, char** argv) {
    return ak::bench::Main(argc, argv, [] {
        return ak::bench::Format("frame-us=%.1f allocs-per-frame=%.2f", ak::g_frameUs, ak::g_allocsPerFrame);
    });
}
