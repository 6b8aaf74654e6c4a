#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/passengers/CrowdArea.h"
#include "tests/game/traffic/TrafficFleet.h"

namespace ak::test {
namespace {

// A crowd area on a spot facing east, its successor 20 m north of it.
struct Crowd : TrafficFleet {
    CrowdArea* area = nullptr;
    Waypoint* spot = nullptr;
    Waypoint* ahead = nullptr;

    void Make(int maxAI) {
        Manager(3, maxAI);
        Runtime::ConstructionScope scope;
        spot = &Node("Spot", {10, 0, 0});
        spot->transform().SetRotation(Quat::Euler(0, 90, 0));
        ahead = &Node("Ahead", {10, 0, 20});
        spot->nextTargets.emplace_back(ahead);
        area = &GameObject::Create("Crowd").AddComponent<CrowdArea>();
        area->spawnPoint = spot;
    }
    // The times of the frames at which the number of live cars grew.
    std::vector<float> Arrivals(float seconds) {
        std::vector<float> at;
        std::size_t was = Live().size();
        for (int frame = 0; frame < static_cast<int>(seconds / 0.02f + 0.5f); ++frame) {
            Frames(1);
            const std::size_t now = Live().size();
            if (now > was) at.push_back(std::round(Time::ElapsedTime() * 10.0f) / 10.0f);
            was = now;
        }
        return at;
    }
};

TEST_F(Crowd, FiveCarsOneAndAHalfSecondsApartInTheSpotsPoseHeadingForItsSuccessor) {
    Make(10);
    Frames(1);
    area->Populate();
    EXPECT_EQ(Live().size(), 1u) << "the first at once";
    Seconds(7.5f);
    const std::vector<AIWheelDrive*> cars = Live();
    ASSERT_EQ(cars.size(), 5u);
    EXPECT_EQ(manager->spawnedAI, 5) << "counted against the cap";
    const AIWheelDrive* last = cars.back();
    EXPECT_TRUE(Vec3::Approximately(last->transform().position(), spot->transform().position(), 1e-4f));
    EXPECT_TRUE(Vec3::Approximately(last->transform().forward(), Vec3::Right, 1e-4f)) << "the spot's own pose";
    EXPECT_EQ(last->waypoint.Get(), ahead);
}

// At the cap no car comes, and every attempt still waits its 1.5 s: a place freed during the
// run is taken at the next attempt, one freed after the fifth attempt is not.
TEST_F(Crowd, AtTheCapAttemptsStillTakeTheirTimeAndEndAfterTheFifth) {
    Make(0);
    Frames(1);
    area->Populate();
    EXPECT_TRUE(Arrivals(3.2f).empty());
    manager->maxAI = 1;
    EXPECT_EQ(Arrivals(4.0f), (std::vector<float>{4.5f})) << "the fourth attempt, 4.5 s after the first";
    manager->maxAI = 5;
    EXPECT_TRUE(Arrivals(6.0f).empty()) << "the fifth attempt found the cap again; no sixth";
    EXPECT_EQ(Live().size(), 1u);
}

// A car still standing on the spot (one from before, which has not pulled away) keeps the next
// out until it has gone.
TEST_F(Crowd, AnAttemptWhileAVehicleStandsOnTheSpotPlacesNothing) {
    Make(10);
    GameObject& parked = Obstacle({10, 0.5f, 3}, {2, 1, 4});
    parked.AddComponent<Rigidbody>().SetKinematic(true);
    Frames(1);
    LogCapture log;
    area->Populate();
    EXPECT_TRUE(Arrivals(2.0f).empty());
    EXPECT_EQ(log.Count("overlap"), 2);
    parked.transform().SetPosition({10, 0.5f, 300});
    EXPECT_EQ(Arrivals(1.0f), (std::vector<float>{3.0f})) << "the third attempt finds the spot free";
    EXPECT_EQ(manager->spawnedAI, 1);
}

TEST_F(Crowd, ACrowdOfNoneOrWithoutASpotPlacesNothing) {
    Make(10);
    area->totalAI = 0;
    Frames(1);
    area->Populate();
    Seconds(2);
    EXPECT_TRUE(Live().empty());
    area->totalAI = 3;
    area->spawnPoint = Ref<Waypoint>();
    area->Populate();
    Seconds(5);
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(manager->spawnedAI, 0) << "no car taken from the cap for nowhere";
}

}  // namespace
}  // namespace ak::test
