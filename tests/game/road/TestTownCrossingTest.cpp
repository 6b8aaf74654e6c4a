#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/core/BusElementAssistant.h"
#include "game/infra/GameTypes.h"
#include "game/road/StopLines.h"
#include "game/road/TrainGate.h"
#include "game/traffic/AIWheelDrive.h"
#include "game/traffic/Waypoint.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

// The level crossing of the test town's east road (its track at z = 200): the bus entering the
// southbound announcement zone closes it, and a traffic car of the town's templates coming
// south behind the bus waits at the barrier until the train has gone.
struct TownCrossingStage : GameFixture {
    static constexpr float TRACK_Z = 200.0f;
    static constexpr float BARRIER_Z = 203.8f;  // the northern blocking body

    void Load() {
        RegisterGameTypes();
        ASSERT_NE(SceneManager::LoadScene("TestTown"), nullptr);
        VehicleController* vehicle = BusElementAssistant::Vehicle();
        ASSERT_NE(vehicle, nullptr);
        vehicle->aiController = true;  // the bus stands where the test puts it
        bus = &vehicle->transform();
        Frames(1);
        gate = FindGate();
        ASSERT_NE(gate, nullptr);
    }

    // The crossing's own stop lines: the town's gates on the north road are stop lines too.
    static bool CrossingClosed() {
        for (const StopLines::Line& line : StopLines::Now()) {
            if (std::abs(line.point.z - TRACK_Z) < 10.0f) return true;
        }
        return false;
    }

    static TrainGate* FindGate() {
        for (GameObject* root : LoadedRoots()) {
            if (TrainGate* g = root->GetComponentInChildren<TrainGate>()) return g;
        }
        return nullptr;
    }

    // The southbound road waypoint nearest the point.
    static Waypoint* SouthboundNear(const Vector3& at) {
        Waypoint* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (GameObject* root : LoadedRoots()) {
            for (Waypoint* w : root->GetComponentsInChildren<Waypoint>()) {
                const Waypoint* next = w->Next();
                if (!next || next->transform().position().z >= w->transform().position().z) continue;
                const float d = Vec3::Distance(w->transform().position(), at);
                if (d < bestDistance) best = w, bestDistance = d;
            }
        }
        return best;
    }

    AIWheelDrive& Car(const std::string& templateName, const Vector3& near) {
        GameObject* original = SceneManager::templates().Find(templateName);
        EXPECT_NE(original, nullptr);
        AIWheelDrive& car = *Instantiate(*original).GetComponent<AIWheelDrive>();
        car.PlaceOn(*SouthboundNear(near));
        return car;
    }

    Transform* bus = nullptr;
    TrainGate* gate = nullptr;
};

class TestTownCrossing : public TownCrossingStage, public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { Load(); }
};

struct TestTownCrossingLamps : TownCrossingStage, ::testing::Test {
    void SetUp() override { Load(); }
    // The two lamp slots of the northern post: lit or not.
    std::pair<bool, bool> Lamps() const {
        const Transform* post = gate->transform().Find("PostNorth");
        const auto& slots = post->gameObject().GetComponent<MeshRenderer>()->sharedMaterials;
        return {slots.at(1)->name() == "TrafficRed", slots.at(2)->name() == "TrafficRed"};
    }
};

// While the crossing is closed its lamps take turns, half a second each; open, both are dark.
TEST_F(TestTownCrossingLamps, BlinkInTurnWhileTheCrossingIsClosed) {
    EXPECT_EQ(Lamps(), std::make_pair(false, false));
    bus->SetPosition({122.0f, 0.5f, 270.0f});
    Frames(2);
    std::set<std::pair<bool, bool>> seen;
    for (int frame = 0; frame < 50; ++frame) {
        Frames(1);
        seen.insert(Lamps());
    }
    EXPECT_EQ(seen, (std::set<std::pair<bool, bool>>{{true, false}, {false, true}}));
    for (int frame = 0; frame < 50 * 40 && CrossingClosed(); ++frame) Frames(1);
    Frames(2);
    EXPECT_EQ(Lamps(), std::make_pair(false, false));
}

TEST_P(TestTownCrossing, TrafficWaitsAtTheClosedCrossingAndGoesOnOnceItOpens) {
    bus->SetPosition({122.0f, 0.5f, 270.0f});  // into the southbound announcement zone
    Frames(2);
    EXPECT_TRUE(CrossingClosed()) << "announced: the barrier is a stop line";
    const Ref<AIWheelDrive> car(Car(GetParam(), {122.0f, 0.0f, 245.0f}));
    float nearest = std::numeric_limits<float>::max();
    float carZ = 0.0f;
    for (int frame = 0; frame < 50 * 40 && CrossingClosed(); ++frame) {
        Frames(1);
        ASSERT_NE(car.Get(), nullptr) << "the car is gone at frame " << frame << ", last at z " << carZ;
        carZ = car.Get()->transform().position().z;
        nearest = std::min(nearest, carZ);
    }
    EXPECT_FALSE(CrossingClosed()) << "the train has cleared the crossing within 40 s";
    EXPECT_GT(nearest, BARRIER_Z) << "the car never went past the barrier";
    EXPECT_LT(carZ, 225.0f) << "it came up to the barrier and waited there";
    Seconds(15.0f);
    ASSERT_NE(car.Get(), nullptr);
    EXPECT_LT(car.Get()->transform().position().z, TRACK_Z - 10.0f) << "it went over the crossing once open";
}

INSTANTIATE_TEST_SUITE_P(TrainGate, TestTownCrossing, ::testing::Values("Traffic/Sedan", "Traffic/Hatchback"),
                         [](const auto& info) { return std::string(info.param).substr(8); });

}  // namespace
}  // namespace ak::test
