/*
 * Tests a waypoint-following driver mounted on the stage's bus. Its rays set rayInput,
 * ignoreWaypointNow and inBrakeZone; the ray steering and the pull of currentWaypoint come
 * together in steerInput, and the pedals are read back from the bus. The table of ray cases puts a
 * block near a standing car and looks at the ray outputs alone, while the other tests lay out a
 * route and let the car drive it.
 */
#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "game/traffic/VarkoAI.h"
#include "game/traffic/Waypoint.h"
#include "tests/game/traffic/AIVehicleStage.h"

namespace ak::test {
namespace {

// The stage's bus handed to a VarkoAI that follows waypoints of the graph.
class VarkoCar : public AIVehicleStage {
protected:
    VarkoCar() : ai(bus.gameObject().AddComponent<VarkoAI>()) { ai.maximumSpeedInBrakeZone = 10.0f; }

    Waypoint& Node(const Vector3& p) { return MakeObject("Waypoint", p).AddComponent<Waypoint>(); }
    // A chain of waypoints, the first of them the car's target.
    void Route(std::initializer_list<Vector3> points) {
        Waypoint* last = nullptr;
        for (const Vector3& p : points) {
            Waypoint& wp = Node(p);
            if (last) {
                // The last waypoint of the chain is left without nextTargets, which makes it a
                // dead end.
                last->nextTargets.emplace_back(&wp);
            } else {
                ai.currentWaypoint = &wp;
            }
            last = &wp;
        }
    }

    VarkoAI& ai;
};

struct RayCase {
    const char* name;
    bool canOvertake;
    Vector3 centre;  // of a block beside or ahead of the standing car
    Vector3 size;
    bool trigger;
    float rayInput;
    bool ignoreWaypoint;
    bool inBrakeZone;
};

class VarkoRays : public VarkoCar, public ::testing::WithParamInterface<RayCase> {};

TEST_P(VarkoRays, SetTheirOutputs) {
    const RayCase& c = GetParam();
    ai.canOvertake = c.canOvertake;
    // A zero size stands for a case without a block.
    if (c.size != Vec3::Zero) Block(c.centre, c.size, c.trigger);
    Seconds(0.5f);
    EXPECT_NEAR(ai.rayInput, c.rayInput, 0.02f);
    EXPECT_EQ(ai.ignoreWaypointNow, c.ignoreWaypoint);
    EXPECT_EQ(ai.inBrakeZone, c.inBrakeZone);
}

// Half its width, 0.25, comes off the centre: at x = 1.5 the face is at 1.25 and rayInput is -(1 -
// 1.25 / 3) = -0.58; at x = 2.0 the face is at 1.75 and it is -0.42. Ahead, a centre at 13 puts
// the face at 12.75, within the middle ray's 14, and one at 14.5 puts it at 14.25, just out of
// reach.
constexpr Vector3 PILLAR{0.5f, 4, 0.5f};
constexpr Vector3 WALL{20.0f, 4, 0.5f};

// The car stands with no waypoint (held by its brake); the +90 ray (length 3) meets a pillar face
// 1.25 or 1.75 from its axis. A wall 10.25 ahead blocks both 7 and both 25 degree rays (20 long).
// The brake set reaches 14 straight ahead and 12 at ±15 degrees.
INSTANTIATE_TEST_SUITE_P(
    AIVehicles, VarkoRays,
    ::testing::Values(
        RayCase{"SwerveNothing", true, Vec3::Zero, Vec3::Zero, false, 0.0f, false, false},
        RayCase{"SwerveCloseOnTheRight", true, {1.5f, 1, 0}, PILLAR, false, -(1 - 1.25f / 3), true, false},
        RayCase{"SwerveRightSide", true, {2.0f, 1, 0}, PILLAR, false, -(1 - 1.75f / 3), false, false},
        RayCase{"SwerveTriggerIsNothing", true, {1.5f, 1, 0}, PILLAR, true, 0.0f, false, false},
        RayCase{"SwerveWallAheadBrakesKeepingTheSteering", true, {0, 1, 10.5f}, WALL, false, 0.0f, false, true},
        RayCase{"BrakeNothing", false, Vec3::Zero, Vec3::Zero, false, 0.0f, false, false},
        RayCase{"BrakeAhead", false, {0, 1, 13.0f}, PILLAR, false, 0.0f, false, true},
        RayCase{"BrakeBeyondTheMiddleRay", false, {0, 1, 14.5f}, PILLAR, false, 0.0f, false, false},
        RayCase{"BrakeTriggerAhead", false, {0, 1, 13.0f}, PILLAR, true, 0.0f, false, true},
        RayCase{"BrakeSideRay", false, {11.0f * std::sin(15 * Mathf::DEG2RAD), 1, 11.0f * std::cos(15 * Mathf::DEG2RAD)},
                PILLAR, false, 0.0f, false, true},
        RayCase{"BrakeCloseOnTheRightIsNothing", false, {1.5f, 1, 0}, PILLAR, false, 0.0f, false, false}),
    [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

TEST_F(VarkoCar, OnlyTheRightSideRayAtTheBodySteersLeftAndIgnoresTheWaypoint) {
    ai.canOvertake = true;
    Route({{30, 0, 300}, {30, 0, 600}});  // ahead and to the right: the waypoint alone steers right
    Block({1.5f, 1, 0}, PILLAR);
    // Kept short so that the car is still beside the pillar, which is only 0.5 deep along the
    // road.
    Seconds(0.1f);
    EXPECT_LT(ai.steerInput, -0.5f);
    EXPECT_FLOAT_EQ(ai.steerInput, ai.rayInput);
}

TEST_F(VarkoCar, ABlockedWayBrakesToTheBrakeZoneSpeedKeepingTheLastSteering) {
    ai.canOvertake = true;
    Route({{0, 0, 2000}});
    SecondsUntil([&] { return bus.speed() > 30.0f; }, 60.0f);
    const float z = Position().z;
    // This wall runs from z + 40 to z + 140 beside the road, so it is still next to the car when
    // the cross wall at z + 105 comes into range and there is a side reading to keep.
    GameObject& side = Block({1.6f, 1, z + 90.0f}, {0.5f, 4, 100.0f});
    Block({0, 1, z + 105.0f}, {30, 4, 0.5f});
    SecondsUntil([&] { return ai.inBrakeZone; }, 30.0f);
    ASSERT_TRUE(ai.inBrakeZone);
    const float steering = ai.rayInput;
    // With the side wall gone a fresh reading would differ, so an unchanged rayInput shows that
    // the old one was kept.
    side.SetActive(false);
    Seconds(1.5f);
    EXPECT_TRUE(ai.inBrakeZone);
    EXPECT_FLOAT_EQ(ai.rayInput, steering) << "the last ray steering is kept while braking";
    EXPECT_NEAR(bus.speed(), ai.maximumSpeedInBrakeZone, 3.0f);
}

TEST_F(VarkoCar, CornerBrakeAtSpeedIsAQuarterOfTheSteering) {
    ai.limitSpeed = true;
    ai.maximumSpeed = 33.0f;
    // Seen from the first waypoint the second lies almost square to the right, which calls for
    // full steering.
    Route({{0, 0, 300}, {2000, 0, 260}});
    const Waypoint* first = ai.currentWaypoint.Get();
    SecondsUntil([&] { return ai.currentWaypoint.Get() != first; }, 120.0f);
    // One short step more, so that steering and brake are worked out for the new target.
    Seconds(0.02f);
    ASSERT_GE(bus.speed(), 25.0f);
    EXPECT_FLOAT_EQ(ai.steerInput, 1.0f);
    EXPECT_FLOAT_EQ(bus.brakeInput, 0.25f);
}

TEST_F(VarkoCar, ReversingSteersAgainstTheWaypointAndBrakesWithItsGas) {
    Route({{20, 0, 40}, {20, 0, 400}});
    Seconds(1.0f);
    ASSERT_GT(ai.steerInput, 0.0f);
    bus.ToggleDirection();
    Seconds(0.6f);
    EXPECT_LT(ai.steerInput, 0.0f);
    EXPECT_EQ(bus.gasInput, 0.0f);
    EXPECT_FLOAT_EQ(bus.brakeInput, ai.gasInput);
    // Without this the equality above would also hold with both pedals at zero.
    EXPECT_GT(ai.gasInput, 0.0f);
}

TEST_F(VarkoCar, FollowsTheGraphAndStopsAtADeadEnd) {
    ai.nextWaypointPassRadius = 8;
    Route({{0, 0, 60}, {0, 0, 120}});
    Seconds(40.0f);
    EXPECT_EQ(ai.currentWaypoint.Get(), nullptr);
    // With a pass radius of 8 the last waypoint counts as reached from about z = 112, so a car
    // that stopped short of it would fail here.
    EXPECT_GT(Position().z, 110.0f);
    EXPECT_LT(Position().z, 145.0f) << "held by the brake past the last waypoint";
    EXPECT_LT(bus.speed(), 0.5f);
}

}  // namespace
}  // namespace ak::test
