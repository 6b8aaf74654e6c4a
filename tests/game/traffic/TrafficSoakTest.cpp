// Thirty simulated minutes of the test town's traffic at the cap of 20 cars, its two AI buses
// lapping the junction and the toll road, the raycast street, the bus standing at terminal A
// with its engine off and the junction's lights cycling, twice with the default seed:
// no vehicle stands (moves less than a metre) for 60 s or more, the live objects of the runtime
// (pooled ones included) stay flat once the pools have about filled, and both runs end alike.
// The figures go to the test's output.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/infra/GameTypes.h"
#include "game/traffic/AIManager.h"
#include "game/traffic/AIWheelDrive.h"
#include "game/traffic/SimpleAI.h"
#include "game/traffic/VarkoBusAI.h"
#include "tests/packages/savefile/TempDataFolder.h"

namespace ak {
namespace {

constexpr float DT = 1.0f / 45.0f;
constexpr int MINUTES = 30;
constexpr int FRAMES_A_SECOND = 45;
constexpr int FRAMES_A_MINUTE = FRAMES_A_SECOND * 60;
constexpr float STUCK_LIMIT = 60.0f;
constexpr float MOVED = 1.0f;  // metres that count as moving on

struct Standing {
    Vector3 at;
    float seconds = 0.0f;
};

struct SoakResult {
    float longestStanding = 0.0f;
    std::vector<std::size_t> objects;  // live objects of the runtime, at the end of each minute
    std::vector<int> cars;             // traffic cars on the road, at the end of each minute
    std::uint64_t digest = 0;          // where every car stands at the end
};

// Every driven vehicle on the road: traffic cars, AI buses, raycast-steered cars.
std::vector<const Component*> Vehicles(Runtime& rt) {
    std::vector<const Component*> found;
    for (Scene* scene : rt.Scenes()) {
        for (GameObject* root : scene->rootObjects()) {
            for (const AIWheelDrive* c : root->GetComponentsInChildren<AIWheelDrive>()) found.push_back(c);
            for (const VarkoBusAI* c : root->GetComponentsInChildren<VarkoBusAI>()) found.push_back(c);
            for (const SimpleAI* c : root->GetComponentsInChildren<SimpleAI>()) found.push_back(c);
        }
    }
    return found;
}

int Cars(Runtime& rt) {
    int cars = 0;
    std::vector<AIWheelDrive*> found;
    for (Scene* scene : rt.Scenes()) {
        for (GameObject* root : scene->rootObjects()) {
            root->GetComponentsInChildren(found);
            cars += static_cast<int>(found.size());
        }
    }
    return cars;
}

// Each vehicle's standing time, kept per object and looked at once a second (a look walks the
// whole town): a car back in the pool drops out, and its next life starts afresh.
void Watch(Runtime& rt, std::map<const Component*, Standing>& standing, SoakResult& result) {
    std::map<const Component*, Standing> now;
    for (const Component* car : Vehicles(rt)) {
        const Vector3 at = car->transform().position();
        const auto was = standing.find(car);
        Standing s{at, 0.0f};
        if (was != standing.end() && Vec3::Distance(at, was->second.at) < MOVED) s = {was->second.at, was->second.seconds + 1.0f};
        result.longestStanding = std::max(result.longestStanding, s.seconds);
        now[car] = s;
    }
    standing = std::move(now);
}

std::uint64_t Digest(Runtime& rt) {
    std::uint64_t h = 1469598103934665603ull;
    for (const Component* car : Vehicles(rt)) {
        const Vector3 p = car->transform().position();
        for (float v : {p.x, p.y, p.z}) h = (h ^ static_cast<std::uint64_t>(std::lround(v * 100.0f))) * 1099511628211ull;
    }
    return h;
}

SoakResult Soak() {
    TempDataFolder data;
    Runtime rt;
    RegisterGameTypes();
    SoakResult result;
    if (!SceneManager::LoadScene("TestTown")) return result;
    for (Scene* scene : rt.Scenes()) {
        for (GameObject* root : scene->rootObjects()) {
            if (root->name() == "AIBuses") root->SetActive(true);
        }
    }
    rt.Tick(DT);
    if (AIManager* traffic = AIManager::_Instance.Get()) traffic->SetMaxAI(2);
    std::map<const Component*, Standing> standing;
    for (int minute = 0; minute < MINUTES; ++minute) {
        for (int frame = 0; frame < FRAMES_A_MINUTE; ++frame) {
            rt.Tick(DT);
            if ((frame + 1) % FRAMES_A_SECOND == 0) Watch(rt, standing, result);
        }
        result.objects.push_back(rt.registry().LiveCount());
        result.cars.push_back(Cars(rt));
    }
    result.digest = Digest(rt);
    return result;
}

TEST(TrafficSoak, HalfAnHourAtTheCapNeverLocksAndLeavesTheObjectCountsFlat) {
    const SoakResult a = Soak();
    ASSERT_EQ(a.objects.size(), static_cast<std::size_t>(MINUTES)) << "the test town did not load";
    std::printf("soak: longest standing %.1f s; live objects and cars on the road, minute by minute:\n", a.longestStanding);
    for (int m = 0; m < MINUTES; ++m) std::printf("  %2d min: %zu objects, %d cars\n", m + 1, a.objects[m], a.cars[m]);
    EXPECT_LT(a.longestStanding, STUCK_LIMIT);
    // Flat once the pools have about filled (the first ten minutes): a pool grows only when more
    // of one template's cars are out at once than ever before, a few objects at a time.
    const std::size_t settled = a.objects[9];
    for (int m = 10; m < MINUTES; ++m) EXPECT_LE(a.objects[m], settled + settled / 20) << "minute " << m + 1;
    const SoakResult b = Soak();
    EXPECT_EQ(a.digest, b.digest);
    EXPECT_EQ(a.objects, b.objects);
    EXPECT_FLOAT_EQ(a.longestStanding, b.longestStanding);
}

}  // namespace
}  // namespace ak
