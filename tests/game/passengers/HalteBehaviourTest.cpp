/*
 * Exercises a bus stop in two ways: how Populate places its waiting passengers, and how the stop
 * and the door button answer a bus that comes and goes. The parameterised suites populate one stop
 * twenty times and judge the spread of the results, since counts and facings vary from call to
 * call. The StopDoor tests move the bus with Away and Arrive, so that it leaves and enters the
 * stop's zone, and then work the door through BusElementAssistant.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/passengers/PassengerStage.h"

namespace ak::test {
namespace {

// Both bounds are inclusive, and the test wants each of them to turn up at least once in its
// twenty populates.
struct CountCase {
    const char* name;
    int points;
    int maxNPC;
    int fewest;
    int most;
};

class StopCounts : public PassengerStage, public ::testing::WithParamInterface<CountCase> {};

// Twenty populates in a row: each places a count in range on distinct points, recycles the group
// still standing, and leaves OnBusStop with the new group's boarding actions only.
TEST_P(StopCounts, EachPopulatePlacesACountInRangeOnDistinctPoints) {
    Stage();
    HalteBehaviour& stop = Stop(GetParam().points, GetParam().maxNPC);
    Frames(1);
    std::set<int> seen;
    std::vector<PassengerBehaviour*> before;
    for (int i = 0; i < 20; ++i) {
        stop.Populate();
        const std::vector<PassengerBehaviour*> group = Waiting(stop);
        const int n = static_cast<int>(group.size());
        seen.insert(n);
        EXPECT_GE(n, GetParam().fewest);
        EXPECT_LE(n, GetParam().most);
        EXPECT_EQ(stop.OnBusStop.ListenerCount(), n);
        // Equal positions merge in the set, so two passengers on one point would make it smaller
        // than the group.
        std::set<std::pair<float, float>> spots;
        for (const PassengerBehaviour* p : group) {
            EXPECT_TRUE(p->gameObject().activeInHierarchy());
            spots.insert({p->transform().position().x, p->transform().position().z});
        }
        EXPECT_EQ(static_cast<int>(spots.size()), n) << "one passenger per spawn point";
        // The pool may hand the same figure out again, so an earlier passenger must either be in
        // the new group or be inactive. On the first pass there is no earlier group and the loop
        // does nothing.
        for (const PassengerBehaviour* p : before) {
            const bool again = std::find(group.begin(), group.end(), p) != group.end();
            EXPECT_TRUE(again || !p->gameObject().activeInHierarchy()) << "the earlier group went back to the pool";
        }
        before = group;
    }
    // The set is sorted, so its first and last elements are the smallest and largest counts seen.
    // It holds at least one value, because a populate that places nobody still records 0.
    EXPECT_EQ(*seen.begin(), GetParam().fewest);
    EXPECT_EQ(*seen.rbegin(), GetParam().most);
}

// The expected range follows from the smaller of points and maxNPC. Above 2 it runs from 2 to one
// below that number: 8 points and 6 passengers give 2 to 5, 3 points give just 2. At 2 or less the
// count equals the number itself.
INSTANTIATE_TEST_SUITE_P(
    Halte, StopCounts,
    ::testing::Values(CountCase{"SixOfEightPoints", 8, 6, 2, 5}, CountCase{"SixOfThreePoints", 3, 6, 2, 2},
                      CountCase{"SixOfTwoPoints", 2, 6, 2, 2}, CountCase{"SixOfOnePoint", 1, 6, 1, 1},
                      CountCase{"NoPoints", 0, 6, 0, 0}, CountCase{"TwoOfEight", 8, 2, 2, 2},
                      CountCase{"OneOfEight", 8, 1, 1, 1}, CountCase{"ThreeOfEight", 8, 3, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct FacingCase {
    const char* name;
    int pose;
    float widest;  // degrees from the stop's facing
};

class StopFacing : public PassengerStage, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(StopFacing, PassengersFaceTheStopsWayTurnedOnlyInTheOrdinaryPose) {
    Stage();
    HalteBehaviour& stop = Stop(8, 6, Vec3::Normalized({1, 0, 1}), GetParam().pose);
    Frames(1);
    float widest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        stop.Populate();
        for (const PassengerBehaviour* p : Waiting(stop)) {
            const Quaternion q = p->transform().rotation();
            EXPECT_LT(std::abs(glm::dot(q * Vec3::Up, Vec3::Up) - 1.0f), 1e-4f) << "turned about the vertical only";
            widest = std::max(widest, Quat::Angle(q, stop.forwardQ));
        }
    }
    // The widest turn is bounded from both sides, so passengers who never turn fail as well: for
    // 45 degrees it must lie between 36 and 45.01, for 0 between 0 and 0.01.
    EXPECT_LE(widest, GetParam().widest + 0.01f);
    EXPECT_GE(widest, GetParam().widest * 0.8f);
}

INSTANTIATE_TEST_SUITE_P(Halte, StopFacing,
                         ::testing::Values(FacingCase{"OrdinaryPoseTurnsUpTo45", 0, 45.0f},
                                           FacingCase{"OtherPoseFacesExactly", 4, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

using StopDoor = PassengerStage;

TEST_F(StopDoor, TheWrongSideGetsNoDoorAndStoppingAgainOnTheRightSideDoes) {
    Stage();
    Stop(8, 6);
    // The stage puts the bus at the origin, inside the stop's 40 m zone, so it has to leave before
    // an arrival can count as entering.
    Away();
    LogCapture log;
    // Turned by 180 degrees, the bus has its left-hand door on the side away from the stop.
    Arrive(180);
    EXPECT_FALSE(doorButton->activeSelf());
    EXPECT_EQ(log.Count("wrong side"), 1);
    Away();
    Arrive(0);
    EXPECT_TRUE(doorButton->activeSelf());
    EXPECT_EQ(log.Count("wrong side"), 1);
    Away();
    EXPECT_FALSE(doorButton->activeSelf()) << "leaving hides the door again";
}

// Another stop down the road has its passengers waiting; none of them answers this door.
TEST_F(StopDoor, OpeningAtAStopNeverPopulatedBoardsNobody) {
    Stage();
    HalteBehaviour& stop = Stop(8, 6);
    HalteBehaviour& other = Stop(8, 6);
    // The spawn points are children of the stop and move along with it; its zone now begins at z =
    // 80, well clear of the bus.
    other.transform().SetPosition({-6, 0, 100});
    Frames(1);
    other.Populate();
    const std::vector<PassengerBehaviour*> waiting = Waiting(other);
    ASSERT_FALSE(waiting.empty());
    Away();
    Arrive(0);
    ASSERT_TRUE(doorButton->activeSelf());
    BusElementAssistant::ToggleDoor();
    Frames(100);
    EXPECT_EQ(stop.OnBusStop.ListenerCount(), 0);
    EXPECT_EQ(BusElementAssistant::TotalPassenger(), 0);
    EXPECT_TRUE(bus->gameObject().GetComponentsInChildren<PassengerBehaviour>().empty());
    for (const PassengerBehaviour* p : waiting) EXPECT_FALSE(p->isWalk) << "a passenger of the other stop set off";
}

// The door opened while the bus still rolled, and the bus left the stop with it open: the open
// door holds the brakes, so its button must stay to close it and drive on.
TEST_F(StopDoor, ADoorOpenedAtAStopCanStillBeClosedAfterTheBusLeftTheStop) {
    Stage();
    Stop(8, 6);
    Away();
    Arrive(0);
    BusElementAssistant::ToggleDoor();
    ASSERT_FALSE(vehicle->canControl);
    // Away sets the position directly, so the bus gets out of the zone although the open door has
    // taken control from the driver.
    Away();
    ASSERT_TRUE(doorButton->activeSelf()) << "the open door keeps its button";
    BusElementAssistant::ToggleDoor();
    EXPECT_FALSE(BusElementAssistant::DoorOpen());
    EXPECT_TRUE(vehicle->canControl);
    EXPECT_FALSE(doorButton->activeSelf()) << "closed on the open road, the button goes";
}

// The pool hands a figure that stop A placed to stop B; A's next populate leaves it at B.
TEST_F(StopDoor, APopulateRecyclesOnlyTheStopsOwnWaitingPassengers) {
    Stage();
    HalteBehaviour& a = Stop(2, 6);
    HalteBehaviour& b = Stop(2, 6);
    Frames(1);
    a.Populate();
    // Recycled by the test and not by the stop, so stop A gets no word that its figures are free
    // for B to take. With two points each stop places exactly two.
    for (PassengerBehaviour* p : Waiting(a)) ObjectPool::Recycle(*p);
    b.Populate();
    const std::vector<PassengerBehaviour*> atB = Waiting(b);
    a.Populate();
    for (const PassengerBehaviour* p : atB) EXPECT_TRUE(p->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace ak::test
