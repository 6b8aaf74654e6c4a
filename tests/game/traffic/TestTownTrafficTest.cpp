#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "game/core/BusElementAssistant.h"
#include "game/infra/GameLayers.h"
#include "game/infra/GameTypes.h"
#include "game/traffic/AIWheelDrive.h"
#include "game/traffic/Waypoint.h"
#include "game/traffic/WaypointAlter.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

// The test town with its own car templates, the bus driving north at its governed speed.
struct TestTownTraffic : GameFixture, ::testing::Test {
    VehicleController* vehicle = nullptr;

    void SetUp() override {
        RegisterGameTypes();
        ASSERT_NE(SceneManager::LoadScene("TestTown"), nullptr);
        vehicle = BusElementAssistant::Vehicle();
        ASSERT_NE(vehicle, nullptr);
        vehicle->aiController = true;  // the test holds the pedal
    }
    void Drive() {
        vehicle->gasInput = 1.0f;
        rt.Tick(0.02f);
    }
    std::vector<AIWheelDrive*> Cars() {
        std::vector<AIWheelDrive*> cars;
        for (GameObject* root : LoadedRoots()) {
            for (AIWheelDrive* car : root->GetComponentsInChildren<AIWheelDrive>()) cars.push_back(car);
        }
        return cars;
    }
};

// The cap of 10 fills within the first half minute; cars the bus leaves behind make room for
// new ones, so more than 10 come out in the drive.
TEST_F(TestTownTraffic, CarsLeftBehindAreRemovedAndNewOnesSpawn) {
    std::set<const AIWheelDrive*> live;
    int spawned = 0, removed = 0;
    for (int frame = 0; frame < 50 * 100 && (removed == 0 || spawned <= 10); ++frame) {
        Drive();
        std::set<const AIWheelDrive*> now;
        for (const AIWheelDrive* car : Cars()) now.insert(car);
        for (const AIWheelDrive* car : now) spawned += live.count(car) == 0 ? 1 : 0;
        for (const AIWheelDrive* car : live) removed += now.count(car) == 0 ? 1 : 0;
        live = std::move(now);
    }
    EXPECT_GT(removed, 0);
    EXPECT_GT(spawned, 10);
}

// A waypoint switch placed over a car of the town's templates hands it the switch's waypoint.
TEST_F(TestTownTraffic, AWaypointSwitchRedirectsATemplateCar) {
    AIWheelDrive* car = nullptr;
    for (int frame = 0; frame < 50 * 30 && !car; ++frame) {
        Drive();
        const std::vector<AIWheelDrive*> cars = Cars();
        if (!cars.empty()) car = cars.front();
    }
    ASSERT_NE(car, nullptr);
    Waypoint* elsewhere = nullptr;
    for (GameObject* root : LoadedRoots()) {
        for (Waypoint* w : root->GetComponentsInChildren<Waypoint>()) {
            if (w != car->waypoint.Get()) elsewhere = w;
        }
    }
    ASSERT_NE(elsewhere, nullptr);
    {
        Runtime::ConstructionScope scope;
        GameObject& zone = GameObject::Create("Switch");
        zone.SetLayer(GameLayers::IGNORE_RAYCAST);
        zone.transform().SetPosition(car->transform().position());
        auto& box = zone.AddComponent<BoxCollider>();
        box.SetTrigger(true);
        box.SetSize({12, 6, 12});
        zone.AddComponent<WaypointAlter>().alterWaypoint = elsewhere;
    }
    rt.Tick(0.02f);
    EXPECT_EQ(car->waypoint.Get(), elsewhere);
}

}  // namespace
}  // namespace ak::test
