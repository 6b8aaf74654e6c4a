#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "game/core/BusElementAssistant.h"
#include "game/infra/GameTypes.h"
#include "game/traffic/SimpleAI.h"
#include "game/traffic/SimpleAISpawner.h"
#include "tests/game/traffic/TrafficFleet.h"

namespace ak::test {
namespace {

std::vector<SimpleAI*> LiveSimple() {
    std::vector<SimpleAI*> out;
    for (GameObject* root : LoadedRoots()) {
        for (SimpleAI* car : root->GetComponentsInChildren<SimpleAI>()) out.push_back(car);
    }
    return out;
}

// Two spots on a short loop, one template, a manager with room for two cars.
struct Street : TrafficFleet {
    SimpleAISpawner* spawner = nullptr;
    Waypoint* spotA = nullptr;
    Waypoint* spotB = nullptr;

    void SetUp() override {
        Manager(3, 2);
        Runtime::ConstructionScope scope;
        GameObject& shelf = Runtime::Current().CreateDetachedObject("Shelf");
        GameObject& car = GameObject::Create("Simple", shelf.transform());
        car.SetLayer(GameLayers::TRAFFIC);
        car.AddComponent<Rigidbody>().SetKinematic(true);
        car.AddComponent<BoxCollider>().SetSize({1.8f, 1.4f, 4.0f});
        auto& original = car.AddComponent<SimpleAI>();
        spotA = &Node("A", {0, 0, 0});
        spotB = &Node("B", {0, 0, 100});
        spotA->nextTargets.emplace_back(spotB);
        spotB->nextTargets.emplace_back(spotA);
        spawner = &GameObject::Create("Spawner").AddComponent<SimpleAISpawner>();
        spawner->cars.emplace_back(&original);
        spawner->spots = {spotA, spotB};
        spawner->mask = TRAFFIC_MASK;
        spawner->interval = 3;
    }
};

// A car every interval on the spots in turn, facing along the road, each taking a place under
// the cap; at the cap, or with something on the spot, the attempt places nothing; End stops it.
TEST_F(Street, PlacesCarsInTurnUnderTheCap) {
    Frames(1);
    spawner->Begin();
    Frames(1);
    ASSERT_EQ(LiveSimple().size(), 1u);
    const SimpleAI* first = LiveSimple()[0];
    EXPECT_EQ(first->waypoint.Get(), spotB);
    EXPECT_NEAR(Vec3::Distance(first->transform().position(), spotA->transform().position()), 0.0f, 0.5f);
    EXPECT_EQ(manager->spawnedAI, 1);

    Seconds(3);
    ASSERT_EQ(LiveSimple().size(), 2u);
    EXPECT_EQ(manager->spawnedAI, 2);
    Seconds(3);  // the cap is full
    EXPECT_EQ(LiveSimple().size(), 2u);
    EXPECT_EQ(manager->spawnedAI, 2);

    manager->maxAI = 10;
    Obstacle(spotB->transform().position());  // the next turn is B's
    Seconds(3);
    EXPECT_EQ(LiveSimple().size(), 2u);
    EXPECT_EQ(manager->spawnedAI, 2);
    Seconds(3);  // A is free again: the first car has driven on
    EXPECT_EQ(LiveSimple().size(), 3u);
    EXPECT_EQ(manager->spawnedAI, 3);

    spawner->End();
    Seconds(25);
    EXPECT_TRUE(LiveSimple().empty());
    EXPECT_EQ(manager->spawnedAI, 0);  // every car gave its place back
}

// The test town's raycast street stands empty while the bus is on the town's roads, fills once
// the bus is put beside it and empties again once it has gone, leaving the traffic manager's
// count where the town's own cars keep it.
TEST(RaycastStreet, RunsOnlyWhileTheBusIsNear) {
    GameFixture game;
    RegisterGameTypes();
    ASSERT_NE(SceneManager::LoadScene("TestTown"), nullptr);
    auto wheelCars = [] {
        int n = 0;
        std::vector<AIWheelDrive*> cars;
        for (GameObject* root : LoadedRoots()) {
            root->GetComponentsInChildren(cars);
            n += static_cast<int>(cars.size());
        }
        return n;
    };
    const AIManager* manager = AIManager::_Instance.Get();
    ASSERT_NE(manager, nullptr);
    game.Seconds(10);
    EXPECT_TRUE(LiveSimple().empty());
    const int uncounted = manager->spawnedAI - wheelCars();

    BusElementAssistant::SpawnBus({196, 0.5f, 386}, Quat::Identity);
    int most = 0;
    for (int i = 0; i < 15 * 50; ++i) {
        game.Frames(1);
        most = std::max(most, static_cast<int>(LiveSimple().size()));
        for (const SimpleAI* car : LiveSimple()) {
            const Vector3 at = car->transform().position();
            ASSERT_TRUE(at.x > 140 && at.x < 260 && at.z > 400 && at.z < 480) << at.x << " " << at.z;
        }
    }
    EXPECT_GE(most, 2);

    BusElementAssistant::SpawnBus({-2, 0.5f, 22}, Quat::Identity);
    game.Seconds(21);
    EXPECT_TRUE(LiveSimple().empty());
    EXPECT_EQ(manager->spawnedAI - wheelCars(), uncounted);
}

}  // namespace
}  // namespace ak::test
