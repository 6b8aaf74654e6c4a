/*
 * Tests two ways of putting traffic cars on the road. The spawn sphere sends a probe to a waypoint
 * in timed waves and a car appears there if the spot is free; those tests read the probe's active
 * flag after each frame to see when it went out. The burst spawner starts at a call to Spawn and
 * goes on placing cars over the following seconds. Both rely on the templates that Manager sets up
 * first.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "game/traffic/AISpawner.h"
#include "game/traffic/SpawnCheck.h"
#include "game/traffic/SpawnSphere.h"
#include "tests/game/traffic/TrafficFleet.h"

namespace ak::test {
namespace {

// The spawn sphere with its probe, and spot A with its successor B 20 m on.
struct SpawnWaves : TrafficFleet {
    SpawnSphere* sphere = nullptr;
    SpawnCheck* probe = nullptr;
    Waypoint* a = nullptr;
    Waypoint* b = nullptr;

    void SetUp() override {
        Manager(3);
        Runtime::ConstructionScope scope;
        GameObject& checker = GameObject::Create("Checker");
        // Off from the start, because Attempts takes a switch from inactive to active as one
        // attempt.
        checker.SetActive(false);
        checker.AddComponent<SphereCollider>().SetTrigger(true);
        checker.GetComponent<SphereCollider>()->SetRadius(3);
        probe = &checker.AddComponent<SpawnCheck>();
        sphere = &GameObject::Create("SpawnSphere").AddComponent<SpawnSphere>();
        sphere->checker = probe;
        a = &Node("A", {0, 0, 0});
        b = &Node("B", {20, 0, 0});
        a->nextTargets.emplace_back(b);
        sphere->wp.emplace_back(a);
    }
    // Seconds at which the probe was sent out, over `seconds`.
    std::vector<float> Attempts(float seconds) {
        std::vector<float> at;
        bool was = false;
        for (int frame = 0; frame < static_cast<int>(seconds / 0.02f); ++frame) {
            Frames(1);
            const bool active = probe->gameObject().activeSelf();
            // Only the change to active counts, so a probe that stays out for many frames is one
            // attempt. Rounding to tenths lets frame times be compared with literals such as 6.0f.
            if (active && !was) at.push_back(std::round(Time::ElapsedTime() * 10.0f) / 10.0f);
            was = active;
        }
        return at;
    }
};

TEST_F(SpawnWaves, ThreeAttemptsASecondApartThenThreeSecondsRest) {
    // The next wave starts 4 s after the last attempt, that attempt's own second plus the rest: 2
    // + 1 + 3 = 6 and 8 + 1 + 3 = 12.
    EXPECT_EQ(Attempts(13), (std::vector<float>{0.0f, 1.0f, 2.0f, 6.0f, 7.0f, 8.0f, 12.0f}));
}

TEST_F(SpawnWaves, AFreeSpotGetsACarFacingItsSuccessorAndHeadingThere) {
    // Ends before the second attempt at 1 s, so exactly one car can be out.
    Seconds(0.6f);
    const std::vector<AIWheelDrive*> cars = Live();
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_TRUE(Vec3::Approximately(cars[0]->transform().position(), a->transform().position(), 1e-4f));
    EXPECT_TRUE(Vec3::Approximately(cars[0]->transform().forward(), Vec3::Right, 1e-4f));
    EXPECT_EQ(cars[0]->waypoint.Get(), b);
    EXPECT_FALSE(probe->gameObject().activeSelf());
}

TEST_F(SpawnWaves, AnOccupiedSpotGetsNoCarAndTheProbeIsFreeASecondLater) {
    GameObject& parked = Obstacle({1, 0.5f, 0}, {2, 1, 4});
    parked.AddComponent<Rigidbody>().SetKinematic(true);
    // The first attempt goes out and is turned back inside the first frame's physics step.
    EXPECT_EQ(Attempts(1.5f), (std::vector<float>{1.0f}));
    EXPECT_TRUE(Live().empty());
    parked.transform().SetPosition({0, 0, 500});
    // Runs from 1.5 s to 2.7 s, which takes in the attempt at 2 s but not the next wave at 6 s.
    Seconds(1.2f);
    EXPECT_EQ(Live().size(), 1u) << "the third attempt finds the spot free";
}

// Spots at x = 0, 30, 60, ...; `blocked` of them with a body on the mask's layer.
struct BurstCase {
    const char* name;
    int spots;
    int blocked;
    int cars;
    int overlaps;
};

class Burst : public TrafficFleet, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(Burst, PlacesOneCarASecondOnSpotsUsedUpInTurn) {
    Manager(3);
    AISpawner* spawner = nullptr;
    {
        Runtime::ConstructionScope scope;
        spawner = &GameObject::Create("Spawner").AddComponent<AISpawner>();
        spawner->mask = TRAFFIC_MASK;
        for (int i = 0; i < GetParam().spots; ++i) {
            Waypoint& spot = Node("Spot", {30.0f * static_cast<float>(i), 0, 0});
            spot.nextTargets.emplace_back(Node("Ahead", {30.0f * static_cast<float>(i), 0, 20}));
            spawner->wp.emplace_back(spot);
            // The box stands 3 m behind the spot, not on it, so the overlap check has to reach
            // back to its near face at 2.7 m.
            if (i < GetParam().blocked) Obstacle(spot.transform().position() + Vector3{0, 0.5f, -3});
        }
    }
    Frames(1);
    LogCapture log;
    spawner->Spawn();
    EXPECT_EQ(static_cast<int>(Live().size()), GetParam().cars > 0 ? 1 : 0) << "the first at once";
    Seconds(4);
    const std::vector<AIWheelDrive*> cars = Live();
    EXPECT_EQ(static_cast<int>(cars.size()), GetParam().cars);
    EXPECT_EQ(log.Count("overlap"), GetParam().overlaps);
    std::map<float, int> perSpot;
    for (const AIWheelDrive* car : cars) ++perSpot[car->transform().position().x];
    // The cars are kinematic and keep their spot's x. Three cars on two spots must use one of them
    // twice; the limit of 2 rules out all three on the same spot.
    for (const auto& [x, n] : perSpot) EXPECT_LE(n, 2) << "spot at " << x;
}

INSTANTIATE_TEST_SUITE_P(AISpawner, Burst,
                         ::testing::Values(BurstCase{"TwoSpotsThreeAttemptsReuseOne", 2, 0, 3, 0},
                                           BurstCase{"AllTakenOverlapAtOnce", 3, 3, 0, 3},
                                           BurstCase{"FourSpotsThreeAttempts", 4, 0, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ak::test
