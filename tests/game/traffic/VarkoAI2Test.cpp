#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/traffic/VarkoAI2.h"
#include "game/traffic/Waypoint.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

struct Follower : GameFixture, ::testing::Test {
    VarkoAI2& Vehicle(const Vector3& waypoint) {
        Runtime::ConstructionScope scope;
        GameObject& target = GameObject::Create("Target");
        target.transform().SetPosition(waypoint);
        auto& ai = GameObject::Create("Vehicle").AddComponent<VarkoAI2>();
        ai.wp = &target.AddComponent<Waypoint>();
        return ai;
    }
    static float Distance(const VarkoAI2& ai) {
        return Vec3::Distance(ai.transform().position(), ai.wp.Get()->transform().position());
    }
};

// Straight ahead it does not turn at all and drives 2 units a second.
TEST_F(Follower, DrivesStraightAtAWaypointDeadAhead) {
    VarkoAI2& ai = Vehicle({0, 0, 50});
    Seconds(3);
    EXPECT_NEAR(ai.transform().position().z, 6.0f, 1e-3f);
    EXPECT_NEAR(ai.transform().position().x, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(ai.newsteer, 0.0f);
}

// The turning rate is the sideways share times 45 degrees a second: 45 × 0.6 = 27 for a waypoint
// at (30, 40), 27 × 0.02 degrees in the first step.
TEST_F(Follower, TurnsFasterTheFurtherTheWaypointLiesToTheSide) {
    VarkoAI2& ai = Vehicle({30, 0, 40});
    Frames(1);
    EXPECT_NEAR(ai.newsteer, 27.0f, 1e-3f);
    EXPECT_NEAR(ai.transform().eulerAngles().y, 27.0f * 0.02f, 1e-3f);
}

struct KeepCase {
    const char* name;
    Vector3 waypoint;
};

class Keeps : public Follower, public ::testing::WithParamInterface<KeepCase> {};

// It reaches its waypoint and stays round it, also one met head-on that it drives through.
TEST_P(Keeps, ReachesItsWaypointAndStaysRoundIt) {
    VarkoAI2& ai = Vehicle(GetParam().waypoint);
    float nearest = Distance(ai);
    for (int step = 0; step < 60 * 50; ++step) {
        Frames(1);
        nearest = std::min(nearest, Distance(ai));
    }
    EXPECT_LT(nearest, 3.0f);
    float farthest = 0;
    for (int step = 0; step < 60 * 50; ++step) {
        Frames(1);
        farthest = std::max(farthest, Distance(ai));
    }
    EXPECT_LT(farthest, 8.0f);
}

INSTANTIATE_TEST_SUITE_P(VarkoAI2, Keeps,
                         ::testing::Values(KeepCase{"ToTheRight", {20, 0, 30}},
                                           KeepCase{"BehindToTheLeft", {-10, 0, -20}},
                                           KeepCase{"HeadOn", {0, 0, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ak::test
