#include <map>

#include <gtest/gtest.h>

#include "game/engagement/VideoAdsManager.h"
#include "game/passengers/CrowdPoint.h"
#include "game/traffic/AISpawner2.h"
#include "game/ui/UIManager.h"
#include "tests/game/traffic/TrafficFleet.h"

namespace ak::test {
namespace {

struct CapCase {
    const char* name;
    int quality;
    int cap;
};

class TrafficCap : public TrafficFleet, public ::testing::WithParamInterface<CapCase> {};

TEST_P(TrafficCap, FollowsTheQualityAndRefusesTheNextCar) {
    Manager(3, 4);
    Frames(1);
    UIManager::OnQualitySet.Raise(GetParam().quality);
    for (int i = 0; i < GetParam().cap; ++i) ASSERT_NE(AIManager::AI(), nullptr) << "car " << i + 1;
    EXPECT_EQ(AIManager::AI(), nullptr);
    EXPECT_EQ(manager->spawnedAI, GetParam().cap);
}

INSTANTIATE_TEST_SUITE_P(AIManager, TrafficCap,
                         ::testing::Values(CapCase{"Low", 0, 10}, CapCase{"Medium", 1, 15}, CapCase{"High", 2, 20},
                                           CapCase{"AnyOther", 7, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// 2000 capped picks: 11 in 100 are rare (0 below 6 in 10 of those, 1 above), the rest common.
TEST_F(TrafficFleet, CappedPicksFollowTheirOdds) {
    Manager(4, 1);
    Frames(1);
    std::map<std::string, int> picks;
    for (int i = 0; i < 2000; ++i) {
        AIWheelDrive* car = AIManager::AI();
        ASSERT_NE(car, nullptr);
        ++picks[car->gameObject().name()];
        ObjectPool::Recycle(*car);
        AIManager::OnRecycle();
    }
    EXPECT_NEAR(picks["Car0"], 132, 30);  // 6.6 %
    EXPECT_NEAR(picks["Car1"], 88, 25);   // 4.4 %
    EXPECT_NEAR(picks["Car2"], 890, 60);
    EXPECT_NEAR(picks["Car3"], 890, 60);
}

TEST_F(TrafficFleet, UncappedPicksLeaveOutTheRareTemplatesAndTheCount) {
    Manager(4);
    Frames(1);
    std::map<std::string, int> car, bus;
    for (int i = 0; i < 300; ++i) {
        ++car[AIManager::GetAI(false)->gameObject().name()];
        ++bus[AIManager::GetAI(true)->gameObject().name()];
    }
    EXPECT_EQ(car.count("Car0") + car.count("Car1"), 0u);
    EXPECT_EQ(bus.count("Car0"), 0u);
    EXPECT_GT(bus["Car1"], 50);
    EXPECT_EQ(manager->spawnedAI, 0);
}

TEST_F(TrafficFleet, AnUncappedCarRemovingItselfTakesTheCountBelowZero) {
    Manager(3);
    Frames(1);
    AIManager::GetAI(false)->StartRecycle(0.1f);
    Seconds(0.2f);
    EXPECT_EQ(manager->spawnedAI, -1);
    for (int i = 0; i < 11; ++i) ASSERT_NE(AIManager::AI(), nullptr) << "car " << i + 1;
    EXPECT_EQ(AIManager::AI(), nullptr);
}

TEST_F(TrafficFleet, BulkRecyclingTakesCrowdCarsTooAndZeroesTheCount) {
    Manager(3);
    auto& crowd = GameObject::Create("Crowd").AddComponent<AISpawner2>();
    Waypoint& target = Node("Target", {0, 0, 50});
    for (float x : {10.0f, 20.0f}) {
        GameObject& point = GameObject::Create("Point");
        point.transform().SetPosition({x, 0, 0});
        point.AddComponent<CrowdPoint>().target = &target;
        crowd.cp.emplace_back(point.GetComponent<CrowdPoint>());
    }
    Frames(1);
    crowd.Populate();
    for (int i = 0; i < 3; ++i) AIManager::AI();
    ASSERT_EQ(Live().size(), 5u);
    manager->Recycle();
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(manager->spawnedAI, 0);
}

TEST_F(TrafficFleet, AWatchedVideoClearsTheTrafficOnceAfterAssigning) {
    Manager(3);
    Frames(1);
    VideoAdsManager::OnVideoFinish();
    AIManager::AI();
    AIManager::AssignAIRemoval();
    VideoAdsManager::OnVideoFinish();
    EXPECT_TRUE(Live().empty());
    AIManager::AI();
    VideoAdsManager::OnVideoFinish();
    EXPECT_EQ(Live().size(), 1u) << "recycling removed the subscription";
    AIManager::AssignAIRemoval();
    AIManager::ResignAIRemoval();
    VideoAdsManager::OnVideoFinish();
    EXPECT_EQ(Live().size(), 1u);
}

struct RemovalCase {
    const char* name;
    float restartAt;  // < 0: none
    float cancelAt;   // < 0: none
    float goneBy;     // < 0: stays
};

class Removal : public TrafficFleet, public ::testing::WithParamInterface<RemovalCase> {};

// StartRecycle(1) at 0 s, then perhaps another or a cancel; 2.5 s later.
TEST_P(Removal, ARemovalRunsOnceAfterItsDelay) {
    Manager(3);
    Frames(1);
    AIWheelDrive* car = AIManager::AI();
    car->StartRecycle(1.0f);
    float gone = -1.0f;
    for (int frame = 1; frame <= 125; ++frame) {
        const float t = 0.02f * static_cast<float>(frame);
        if (std::abs(t - GetParam().restartAt) < 0.001f) car->StartRecycle(1.0f);
        if (std::abs(t - GetParam().cancelAt) < 0.001f) car->CancelRecycle();
        Frames(1);
        if (gone < 0 && !car->gameObject().activeSelf()) gone = t;
    }
    if (GetParam().goneBy < 0) {
        EXPECT_LT(gone, 0);
        EXPECT_EQ(manager->spawnedAI, 1);
    } else {
        EXPECT_NEAR(gone, GetParam().goneBy, 0.03f);
        EXPECT_EQ(manager->spawnedAI, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(AIWheelDrive, Removal,
                         ::testing::Values(RemovalCase{"AfterItsDelay", -1, -1, 1.0f},
                                           RemovalCase{"ARestartDelaysIt", 0.5f, -1, 1.5f},
                                           RemovalCase{"ACancelDropsIt", -1, 0.5f, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// One template in all three places, so the pool's reuse hands back the same car.
TEST_F(TrafficFleet, ARemovalPendingAtBulkRecyclingNeverReachesTheCarsNextLife) {
    Manager(1);
    manager->ais.push_back(manager->ais.front());
    manager->ais.push_back(manager->ais.front());
    Frames(1);
    AIWheelDrive* car = AIManager::AI();
    car->StartRecycle(1.0f);
    Seconds(0.5f);
    manager->Recycle();
    EXPECT_EQ(ObjectPool::Count(*templates.front()), 1);
    ASSERT_EQ(AIManager::AI(), car) << "the same car, reused";
    Seconds(2.0f);
    EXPECT_TRUE(car->gameObject().activeSelf());
    EXPECT_EQ(manager->spawnedAI, 1);
    EXPECT_FALSE(car->recycling);
}

}  // namespace
}  // namespace ak::test
