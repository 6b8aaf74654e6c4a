// The test town's signalised junction on the west road (z 140): a traffic car of the town's
// templates coming north while the light is red stands before the stop line until green, then
// drives on through the junction.
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/core/BusElementAssistant.h"
#include "game/infra/GameTypes.h"
#include "game/road/StopLines.h"
#include "game/road/TrafficLamp.h"
#include "game/traffic/AIWheelDrive.h"
#include "game/traffic/Waypoint.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

constexpr float STOP_LINE_Z = 134.0f;  // the northbound approach's
constexpr float CAR_HALF = 2.1f;

struct TownJunction : GameFixture, ::testing::TestWithParam<const char*> {
    void SetUp() override {
        RegisterGameTypes();
        ASSERT_NE(SceneManager::LoadScene("TestTown"), nullptr);
        VehicleController* vehicle = BusElementAssistant::Vehicle();
        ASSERT_NE(vehicle, nullptr);
        vehicle->aiController = true;  // the bus stands out of the way, on the east road
        vehicle->transform().SetPosition({122.0f, 0.5f, 520.0f});
        Frames(1);
        std::string error;
        for (GameObject* root : LoadedRoots()) {
            if (root->name() != "Junction") continue;
            lamp = root->transform().Find("West140/North")->gameObject().GetComponent<TrafficLamp>();
        }
        ASSERT_NE(lamp, nullptr);
    }

    // The northbound road waypoint nearest the point.
    static Waypoint* NorthboundNear(const Vector3& at) {
        Waypoint* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (GameObject* root : LoadedRoots()) {
            for (Waypoint* w : root->GetComponentsInChildren<Waypoint>()) {
                const Waypoint* next = w->Next();
                if (!next || next->transform().position().z <= w->transform().position().z + 1.0f) continue;
                const float d = Vec3::Distance(w->transform().position(), at);
                if (d < bestDistance) best = w, bestDistance = d;
            }
        }
        return best;
    }

    TrafficLamp* lamp = nullptr;
};

TEST_P(TownJunction, TrafficWaitsAtRedAndGoesOnAtGreen) {
    while (!lamp->isRed) Frames(1);
    const float redFor = lamp->lightDuration;
    GameObject* original = SceneManager::templates().Find(GetParam());
    ASSERT_NE(original, nullptr);
    AIWheelDrive& made = *Instantiate(*original).GetComponent<AIWheelDrive>();
    made.PlaceOn(*NorthboundNear({-2.0f, 0.0f, 100.0f}));
    const Ref<AIWheelDrive> car(made);
    float furthest = 0.0f;
    while (lamp->isRed) {
        Frames(1);
        ASSERT_NE(car.Get(), nullptr);
        furthest = std::max(furthest, car.Get()->transform().position().z + CAR_HALF);
    }
    EXPECT_GT(redFor, 5.0f) << "long enough a red for the car to come up to the line";
    EXPECT_LT(furthest, STOP_LINE_Z + 0.5f) << "it never crossed the stop line on red";
    // A car brakes for a stop line its long rays' length and a margin ahead (AIWheelDrive).
    EXPECT_GT(furthest, STOP_LINE_Z - 20.0f) << "it came up to the line and waited there";
    Seconds(8.0f);
    ASSERT_NE(car.Get(), nullptr);
    EXPECT_GT(car.Get()->transform().position().z, 150.0f) << "through the junction once green";
}

INSTANTIATE_TEST_SUITE_P(Lights, TownJunction, ::testing::Values("Traffic/Sedan", "Traffic/Truck"),
                         [](const auto& info) { return std::string(info.param).substr(8); });

}  // namespace
}  // namespace ak::test
