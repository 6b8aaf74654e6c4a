// Runtime core costs: per-component dispatch of the frame loop, and heap allocations in a
// steady frame full of delayed calls, waiting routines and raised events.
// Last line: figure: ns-per-component-frame=<x> allocs-per-frame=<y>

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/BenchSupport.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace ak {
namespace {

// Two benchmarks drive a Runtime frame by frame, timing Tick in one and counting its heap
// allocations in the other. Each stores its average in one of these globals, which main's lambda
// formats into the figure line. A benchmark that does not run leaves its figure at zero.
double g_nsPerComponentFrame = 0.0;
double g_allocsPerFrame = 0.0;

class Spinner : public Component {
public:
    int frames = 0;

protected:
    void Update() override { ++frames; }
};

constexpr int OBJECTS = 1000;
constexpr int COMPONENTS_PER_OBJECT = 10;

void BM_DispatchPerComponent(benchmark::State& state) {
    Runtime rt;
    for (int i = 0; i < OBJECTS; ++i) {
        GameObject& o = GameObject::Create("o");
        for (int c = 0; c < COMPONENTS_PER_OBJECT; ++c) o.AddComponent<Spinner>();
    }
    rt.Tick(0.02f);  // starts, and opts out the hooks nobody overrides
    double ns = 0.0;
    long frames = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        rt.Tick(0.02f);
        ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    // Total time is averaged over frames, then over the 10,000 components: a 50,000 ns frame gives
    // 5 ns each.
    const double perComponent = ns / static_cast<double>(frames) / (OBJECTS * COMPONENTS_PER_OBJECT);
    state.counters["ns/component"] = perComponent;
    g_nsPerComponentFrame = perComponent;
}
BENCHMARK(BM_DispatchPerComponent)->Unit(benchmark::kMicrosecond);

class Ticker : public Component {
public:
    int calls = 0;
    static void Describe(TypeInfo<Ticker>& t) { t.Operation("Tick", &Ticker::Tick); }
    void Tick() { ++calls; }
    Routine Wait() {
        // Never finishes, so every Ticker keeps a wait pending; 0.05 s is longer than one 0.02 s
        // tick.
        for (;;) co_await WaitForSeconds(0.05f);
    }

protected:
    void Start() override {
        // The string has to match the operation name given in Describe.
        InvokeRepeating("Tick", 0.0f, 0.1f);
        StartRoutine(Wait());
    }
};

class Listener : public Component {
public:
    int heard = 0;
    void Hear() { ++heard; }
};

class Raiser : public Component {
public:
    // Borrowed, not owned: it must be set before the first Tick, as Update dereferences it
    // unchecked.
    std::vector<Event<>>* events = nullptr;

protected:
    void Update() override {
        for (const Event<>& e : *events) e.Raise();
    }
};

void BM_SteadyFrameAllocations(benchmark::State& state) {
    Runtime rt;
    for (int i = 0; i < 1000; ++i) GameObject::Create("ticker").AddComponent<Ticker>();
    std::vector<Event<>> events(100);
    for (Event<>& e : events) {
        // 100 events with 10 listeners each make 1,000 Hear calls per frame.
        for (int s = 0; s < 10; ++s) e.Add(&GameObject::Create("listener").AddComponent<Listener>(), &Listener::Hear);
    }
    GameObject::Create("raiser").AddComponent<Raiser>().events = &events;
    // 20 ticks of 0.02 s are 0.4 s, longer than both the 0.1 s repeat and the 0.05 s wait.
    for (int i = 0; i < 20; ++i) rt.Tick(0.02f);  // past every first call and first wait

    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        rt.Tick(0.02f);
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    // A mean, because delayed calls fall due only on some frames: 50 allocations over 100 frames
    // report 0.5.
    const double perFrame = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["allocs/frame"] = perFrame;
    g_allocsPerFrame = perFrame;
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ak

int main(int argc, char** argv) {
    // The lambda reads the globals when called, so it must run after the benchmarks.
    return ak::bench::Main(argc, argv, [] {
        return ak::bench::Format("ns-per-component-frame=%.2f allocs-per-frame=%.2f", ak::g_nsPerComponentFrame,
                                 ak::g_allocsPerFrame);
    });
}
