// The test town in steady traffic, by number of cars: cars spread evenly along the lanes, and
// passengers (two in three seated in the bus, the others walking off to a meeting point far
// away), frames of 1/45 s after a warm-up, with a fixed seed; five runs of the same frames, the
// median over frames of each frame's fastest run, and the heap allocations (malloc included) per
// frame of the run that made the most. Before the cars are placed every car template's pool is filled
// with twice as many parked cars as the run drives, as a game fills its pools before a level starts:
// cars leaving the bus's range and new ones spawning near it then come from the pool, so a
// steady frame never clones a car.
//
//     bench_trip [cars [passengers]]    one run; without arguments 0, 20, 50 and 100 cars, 30 passengers
//
// Last line: figure: frame-us-20=<a> frame-us-100=<b> allocs-per-frame=<most of any run>
// (for one run: figure: frame-us-<cars>=<a> allocs-per-frame=<c>)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "app/headless/ScratchDataFolder.h"
#include "bench/support/BenchSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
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
constexpr int WARM_UP = 45 * 10;
constexpr int FRAMES = 45 * 40;
constexpr int DEFAULT_PASSENGERS = 30;
constexpr int PRIMING_FRAMES = 3;
constexpr int RUNS = 5;
constexpr std::uint32_t SEED = 5489u;

struct Result {
    double frameUs = 0.0;
    double allocsPerFrame = 0.0;
};
std::map<int, Result> g_results;

// Every lane waypoint of the town that leads somewhere, in hierarchy order.
std::vector<Waypoint*> LaneNodes() {
    std::vector<Waypoint*> nodes;
    for (const GameObject* root : Runtime::Current().ActiveScene().rootObjects()) {
        if (root->name() != "Lanes") continue;
        for (Waypoint* w : root->GetComponentsInChildren<Waypoint>()) {
            if (w->Next()) nodes.push_back(w);
        }
    }
    return nodes;
}

// Car k of n stands at (k + 1/2) / n of the lanes' whole length, on its lane, facing along it;
// `next` hands out the cars.
template <class Next>
void PlaceCars(int cars, Next&& next) {
    const std::vector<Waypoint*> nodes = LaneNodes();
    std::vector<float> lengths;
    float total = 0.0f;
    for (const Waypoint* w : nodes) {
        lengths.push_back(glm::length(w->Next()->transform().position() - w->transform().position()));
        total += lengths.back();
    }
    std::size_t segment = 0;
    float start = 0.0f;
    for (int k = 0; k < cars; ++k) {
        const float at = (static_cast<float>(k) + 0.5f) * total / static_cast<float>(cars);
        while (segment + 1 < nodes.size() && start + lengths[segment] < at) start += lengths[segment++];
        AIWheelDrive* car = next();
        if (!car) return;
        Waypoint& from = *nodes[segment];
        car->PlaceOn(from);
        const float t = lengths[segment] > 0.0f ? (at - start) / lengths[segment] : 0.0f;
        car->transform().SetPosition(glm::mix(from.transform().position(), from.Next()->transform().position(), t));
    }
}

// Each template's cars drive, are seen and go back to the pool once, in a street of their own:
// twice the cap, since a car leaving the bus's range frees its place under the cap 3 s before it
// goes back to the pool.
void PrimePools(Runtime& rt, AIManager& traffic, int cars) {
    for (const Ref<AIWheelDrive>& original : traffic.ais) {
        PlaceCars(2 * cars, [&] { return &ObjectPool::Spawn(*original.Get()); });
        for (int i = 0; i < PRIMING_FRAMES; ++i) rt.Tick(DT);
        traffic.Recycle();
    }
}

void PlacePassengers(int passengers) {
    const int seated = passengers * 2 / 3;
    for (int i = 0; i < seated; ++i) ObjectPool::Spawn(*AIManager::Passenger()).SitOnBus();
    GameObject& far = GameObject::Create("FarAway");
    far.transform().SetPosition({-300, 0, 300});
    GameManager::terminal = &far.AddComponent<PassengerWaypoint>();
    for (int i = 0; i < passengers - seated; ++i) {
        PassengerBehaviour& p = ObjectPool::Spawn(*AIManager::Passenger(), {-8, 0, 20.0f + static_cast<float>(i)},
                                                  Quat::Identity, nullptr);
        p.GetOffBus();
        p.target = AsPassengerWaypoint(GameManager::terminal.Get());
    }
}

// Where every active object stands and how it is turned, folded into one number: equal runs
// end equal.
void Fold(const Transform& t, double& digest) {
    if (!t.gameObject().activeInHierarchy()) return;
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    digest = digest * 1.000001 + p.x + 3.0 * p.y + 7.0 * p.z + q.x + 3.0 * q.y + 7.0 * q.z;
    for (const Transform* child : t.children()) Fold(*child, digest);
}

double Digest() {
    double digest = 0.0;
    for (const GameObject* root : Runtime::Current().ActiveScene().rootObjects()) Fold(root->transform(), digest);
    return digest;
}

// One run from a fresh runtime: the same seed and step give the same frames every time. Each
// measured frame's time (µs) is kept; `allocations`, `liveCars` and `digest` tell what the window
// did.
std::vector<double> TownRun(int cars, int passengers, long& allocations, int& liveCars, double& digest) {
    const ScratchDataFolder fresh;
    Runtime rt(SEED);
    AudioToolkit sound(AudioLibrary::LoadDefault().value_or(AudioLibrary{}), std::make_unique<SilentAudioBackend>());
    RegisterGameTypes();
    SceneManager::LoadScene("TestTown");
    rt.Tick(DT);
    AIManager* traffic = AIManager::_Instance.Get();
    traffic->maxAI = cars;
    PrimePools(rt, *traffic, cars);
    PlaceCars(cars, [] { return AIManager::AI(); });
    PlacePassengers(passengers);
    for (int i = 0; i < WARM_UP; ++i) rt.Tick(DT);

    std::vector<double> us;
    us.reserve(FRAMES);
    allocations = 0;
    for (int i = 0; i < FRAMES; ++i) {
        const long before = bench::AllocationCount();
        const auto t0 = std::chrono::steady_clock::now();
        rt.Tick(DT);
        const auto t1 = std::chrono::steady_clock::now();
        allocations += bench::AllocationCount() - before;
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    liveCars = traffic->spawnedAI;
    digest = Digest();
    return us;
}

double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The machine is shared: another process on the same core slows whole stretches of a run by
// half. The runs repeat the same frames, so each frame's fastest run is its cost without that
// interference; the figure is the median of those. The first run's own median is reported beside.
void TownFrame(benchmark::State& state, int cars, int passengers) {
    const int quiet = Log::AddSink([](const LogLine&) {});
    for (auto _ : state) {
        std::vector<double> fastest(FRAMES, std::numeric_limits<double>::infinity());
        long allocations = 0;
        int liveCars = 0;
        double firstMedian = 0.0;
        double firstDigest = 0.0;
        for (int run = 0; run < RUNS; ++run) {
            long runAllocations = 0;
            double digest = 0.0;
            const std::vector<double> us = TownRun(cars, passengers, runAllocations, liveCars, digest);
            if (run == 0) {
                firstMedian = Median(us);
                firstDigest = digest;
            } else if (digest != firstDigest) {
                state.SkipWithError("the runs did not repeat the same frames");
                break;
            }
            for (int i = 0; i < FRAMES; ++i) fastest[i] = std::min(fastest[i], us[i]);
            allocations = std::max(allocations, runAllocations);
        }
        Result& r = g_results[cars];
        r.frameUs = Median(fastest);
        r.allocsPerFrame = static_cast<double>(allocations) / FRAMES;
        state.counters["median-us"] = r.frameUs;
        state.counters["first-run-median-us"] = firstMedian;
        state.counters["allocs/frame"] = r.allocsPerFrame;
        state.counters["live-cars"] = liveCars;
        state.SetLabel(bench::Format("digest %.17g", firstDigest));
    }
    Log::RemoveSink(quiet);
}

std::string Figure() {
    double allocs = 0.0;
    for (const auto& [cars, r] : g_results) allocs = std::max(allocs, r.allocsPerFrame);
    if (g_results.size() == 1) {
        const auto& [cars, r] = *g_results.begin();
        return bench::Format("frame-us-%d=%.1f allocs-per-frame=%.2f", cars, r.frameUs, allocs);
    }
    return bench::Format("frame-us-20=%.1f frame-us-100=%.1f allocs-per-frame=%.2f", g_results[20].frameUs,
                         g_results[100].frameUs, allocs);
}

}  // namespace
}  // namespace ak

int main(int argc, char** argv) {
    // Plain numbers are ours (cars, then passengers); the rest is Google Benchmark's.
    std::vector<int> numbers;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        char* end = nullptr;
        const long n = i > 0 ? std::strtol(argv[i], &end, 10) : -1;
        if (i > 0 && end && *end == '\0' && n >= 0) numbers.push_back(static_cast<int>(n));
        else rest.push_back(argv[i]);
    }
    const int passengers = numbers.size() > 1 ? numbers[1] : ak::DEFAULT_PASSENGERS;
    const std::vector<int> counts = numbers.empty() ? std::vector<int>{0, 20, 50, 100} : std::vector<int>{numbers[0]};
    for (const int cars : counts) {
        benchmark::RegisterBenchmark(("TestTownFrame/cars:" + std::to_string(cars)).c_str(),
                                     [cars, passengers](benchmark::State& s) { ak::TownFrame(s, cars, passengers); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    int count = static_cast<int>(rest.size());
    return ak::bench::Main(count, rest.data(), ak::Figure);
}
