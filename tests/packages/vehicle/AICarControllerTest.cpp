/*
 * Lets an AICarController drive the simulated bus of BusStage and measures position, speed and
 * direction over simulated time. Tests first lay out waypoints, brake zones and walls, then step
 * with Seconds or SecondsUntil. The second half feeds single pillars to the obstacle rays of a
 * standing bus and compares the steering input with values worked out by hand.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "packages/vehicle/AICarController.h"
#include "packages/vehicle/BrakeZone.h"
#include "packages/vehicle/WaypointContainer.h"
#include "tests/packages/vehicle/BusStage.h"

namespace ak::test {
namespace {

// The bus of the stage, handed to an AI driver, with an empty route.
class AIBus : public BusStage {
protected:
    AIBus() : ai(bus.gameObject().AddComponent<AICarController>()), route(GameObject::Create("Route").AddComponent<WaypointContainer>()) {
        ai.waypointsContainer = &route;
    }

    void AddWaypoints(const std::vector<Vector3>& points) {
        // Waypoints become children of the route in the order given, which is the order of the
        // drive.
        for (const Vector3& p : points) MakeObject("Waypoint", p, &route.transform());
    }
    GameObject& Block(const Vector3& centre, const Vector3& size, bool trigger = false) {
        GameObject& block = MakeObject("Block", centre);
        AddBox(block, size, trigger);
        return block;
    }

    AICarController& ai;
    WaypointContainer& route;
};

TEST_F(AIBus, DrivesThreeLapsOfAClosedLoop) {
    // A circle of radius 40 round (40, 0, 0) through the bus's start, driven clockwise.
    const Vector3 centre{40, 0, 0};
    std::vector<Vector3> circle;
    for (int k = 1; k <= 12; ++k) {
        // Steps of 30 degrees from the start: k = 3 gives (40, 0, 40), and k = 12 comes back to
        // the start at (0, 0, 0), which closes the loop.
        const float a = static_cast<float>(k) * 30.0f * Mathf::DEG2RAD;
        circle.push_back(centre + Vector3(-std::cos(a), 0, std::sin(a)) * 40.0f);
    }
    AddWaypoints(circle);
    // Neighbouring waypoints are 2 · 40 · sin 15° ≈ 20.7 apart, so circles of radius 8 round them
    // do not overlap.
    ai.nextWaypointPassRadius = 8;
    ai.limitSpeed = true;
    ai.maximumSpeed = 40;

    float nearest = 1e9f, furthest = 0.0f, fastest = 0.0f;
    // The condition also takes the samples: each time it is evaluated it updates the extremes.
    // Height is dropped so that only the distance on the ground counts.
    const float took = SecondsUntil([&] {
        Vector3 offset = Position() - centre;
        offset.y = 0;
        nearest = std::min(nearest, glm::length(offset));
        furthest = std::max(furthest, glm::length(offset));
        fastest = std::max(fastest, bus.speed());
        return ai.laps >= 3;
    }, 240.0f);
    EXPECT_GE(ai.laps, 3);
    EXPECT_LT(took, 240.0f);
    // Straight lines between waypoints come as near as 40 · cos 15° ≈ 38.6 to the centre, so 28
    // leaves about 10 for loose steering.
    EXPECT_GT(nearest, 28.0f) << "on the loop, not cutting across it";
    EXPECT_LT(furthest, 48.0f);
    EXPECT_GT(fastest, 25.0f);
    EXPECT_EQ(bus.direction, 1);
}

TEST_F(AIBus, StopsInABrakeZoneWithTargetSpeedZeroAndStaysStopped) {
    AddWaypoints({{0, 0, 1000}, {0, 0, 2000}});
    // The zone reaches from z = 80 to 120, so the bus has to stand before 120.
    Block({0, 1, 100}, {20, 4, 40}, true).AddComponent<BrakeZone>().targetSpeed = 0;
    SecondsUntil([&] { return ai.inBrakeZone; }, 60.0f);
    ASSERT_TRUE(ai.inBrakeZone);
    EXPECT_EQ(ai.maximumSpeedInBrakeZone, 0.0f);
    Seconds(8.0f);
    EXPECT_LT(bus.speed(), 0.5f);
    const float stopped = Position().z;
    EXPECT_LT(stopped, 120.0f);
    Seconds(10.0f);
    EXPECT_NEAR(Position().z, stopped, 0.1f) << "waits; no stuck recovery while braking";
    EXPECT_EQ(bus.direction, 1);
}

TEST_F(AIBus, KeepsToABrakeZonesTargetSpeedAndSpeedsUpAfterIt) {
    AddWaypoints({{0, 0, 1000}, {0, 0, 2000}});
    // The zone reaches from z = 100 to 400: the check at 300 is well inside, the one at 450 well
    // past the end.
    Block({0, 1, 250}, {20, 4, 300}, true).AddComponent<BrakeZone>().targetSpeed = 15;
    SecondsUntil([&] { return Position().z > 300.0f; }, 120.0f);
    EXPECT_TRUE(ai.inBrakeZone);
    EXPECT_NEAR(bus.speed(), 15.0f, 2.0f);
    SecondsUntil([&] { return Position().z > 450.0f; }, 120.0f);
    EXPECT_FALSE(ai.inBrakeZone);
    // Zero here means no zone. A zone with target 0 gives the same number, so inBrakeZone has to
    // tell them apart.
    EXPECT_EQ(ai.maximumSpeedInBrakeZone, 0.0f);
    EXPECT_GT(bus.speed(), 25.0f);
}

TEST_F(AIBus, AgainstAWallItBacksOutAfterFourSecondsAndThenDrivesOn) {
    AddWaypoints({{0, 0, 1000}, {0, 0, 2000}});
    Block({0, 2, 40}, {40, 4, 1});
    // The bus is also slow at the start; the condition on z keeps that from counting as stuck at
    // the wall, whose near face is at 39.5.
    SecondsUntil([&] { return Position().z > 20.0f && bus.speed() < AICarController::STUCK_SPEED; }, 60.0f);
    const float stuckAt = Position().z;
    const float toReverse = SecondsUntil([&] { return bus.direction < 0; }, 10.0f);
    EXPECT_NEAR(toReverse, AICarController::STUCK_SECONDS, 0.2f);
    const float toForward = SecondsUntil([&] { return bus.direction > 0; }, 10.0f);
    EXPECT_LE(toForward, AICarController::REVERSE_SECONDS + 0.05f);
    EXPECT_LT(Position().z, stuckAt - 5.0f) << "backed away from the wall";
    Seconds(2.0f);
    EXPECT_GT(bus.speed(), 5.0f) << "driving forward again";
}

TEST_F(AIBus, WithoutARouteItStaysParked) {
    // Waits longer than the time after which a stuck bus would reverse, so a parked bus mistaken
    // for a stuck one would show.
    Seconds(AICarController::STUCK_SECONDS + 2.0f);
    EXPECT_LT(bus.speed(), 0.5f);
    EXPECT_EQ(bus.direction, 1);
}

struct RayCase {
    const char* name;
    Vector3 centre;  // of a 0.5 × 4 × 0.5 pillar beside or ahead of the standing bus
    bool trigger;
    // Expected value: 1 - distance / ray length, negative for something on the right and positive
    // on the left. A pillar centred at x = 2 has its face at 1.75, so -(1 - 1.75 / 3) ≈ -0.417.
    // Ahead on the left, 14.64 / cos 7° ≈ 14.75 along the ray gives 1 - 14.75 / 20 ≈ 0.26.
    float rayInput;
    // Among the side pillars -0.417 leaves the waypoint in charge, while the closer one at about
    // -0.583 overrides it.
    bool ignoreWaypoint;
};

class AIRays : public AIBus, public ::testing::WithParamInterface<RayCase> {};

TEST_P(AIRays, SteerAwayFromWhatTheySee) {
    const RayCase& c = GetParam();
    // A centre of zero means no pillar; a block there would stand inside the bus.
    if (c.centre != Vec3::Zero) Block(c.centre, {0.5f, 4, 0.5f}, c.trigger);
    Seconds(0.5f);
    EXPECT_NEAR(ai.rayInput, c.rayInput, 0.02f);
    // The flag must be set exactly when a steering input is expected, so a trigger box leaves it
    // off just like an empty road.
    EXPECT_EQ(ai.raycasting, c.rayInput != 0.0f);
    EXPECT_EQ(ai.ignoreWaypointNow, c.ignoreWaypoint);
}

// The +90 ray (length 3) meets a pillar face 1.75 or 1.25 from the bus's axis; the -7 ray
// (length 20) one 14.64 ahead, on the left.
INSTANTIATE_TEST_SUITE_P(
    Vehicle, AIRays,
    ::testing::Values(RayCase{"Nothing", Vec3::Zero, false, 0.0f, false},
                      RayCase{"RightSide", {2.0f, 1, 0}, false, -(1 - 1.75f / 3), false},
                      RayCase{"CloseOnTheRight", {1.5f, 1, 0}, false, -(1 - 1.25f / 3), true},
                      RayCase{"TriggerOnTheRight", {1.5f, 1, 0}, true, 0.0f, false},
                      RayCase{"AheadLeft", {-14.89f * std::tan(7 * Mathf::DEG2RAD), 1, 14.89f}, false,
                              1 - 14.64f / std::cos(7 * Mathf::DEG2RAD) / 20, false}),
    [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ak::test
