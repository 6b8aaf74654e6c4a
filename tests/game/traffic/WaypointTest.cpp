/*
 * Checks how a Waypoint picks its successor and what the debug view draws for waypoints and player
 * detectors. The draw is tested by counting many picks against a statistical bound, and the
 * drawing by rendering the scene's gizmos and sorting the resulting lines by colour and position.
 * Each test makes its Runtime before creating objects, since these live in its scene.
 */
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/DebugLines.h"
#include "game/infra/Gizmos.h"
#include "game/traffic/PlayerDetector.h"
#include "game/traffic/Waypoint.h"

namespace ak::test {
namespace {

constexpr int READS = 30000;

struct SuccessorCase {
    const char* name;
    int successors;
};

class Successors : public ::testing::TestWithParam<SuccessorCase> {
protected:
    // The fixed seed makes the draws repeatable, so the statistical check gives the same result on
    // each run.
    Runtime rt{20240611u};
};

// A fair draw lands within 4 standard deviations of READS / k for each successor.
TEST_P(Successors, NextDrawsEverySuccessorEquallyOften) {
    Waypoint& from = GameObject::Create("From").AddComponent<Waypoint>();
    std::map<const Waypoint*, int> drawn;
    for (int i = 0; i < GetParam().successors; ++i) {
        Waypoint& to = GameObject::Create("To" + std::to_string(i)).AddComponent<Waypoint>();
        from.nextTargets.emplace_back(to);
        // Entered with zero so that a successor never drawn still appears and fails the count
        // check. Anything else returned, null included, would add an entry and break the size
        // check.
        drawn[&to] = 0;
    }
    for (int i = 0; i < READS; ++i) ++drawn[from.Next()];
    const int k = GetParam().successors;
    const double p = 1.0 / k;
    // Four binomial standard deviations. With three successors, 10000 draws are expected for each
    // and the bound is about 327; with one, the bound is 0 and the count must be exactly 30000.
    const double bound = 4.0 * std::sqrt(READS * p * (1.0 - p));
    ASSERT_EQ(static_cast<int>(drawn.size()), k) << "only successors are drawn";
    for (const auto& [to, count] : drawn) EXPECT_NEAR(count, READS * p, bound);
}

INSTANTIATE_TEST_SUITE_P(Waypoint, Successors,
                         ::testing::Values(SuccessorCase{"One", 1}, SuccessorCase{"Three", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no successors to choose from, the result is null, which callers have to handle.
TEST(WaypointNext, ADeadEndYieldsNoWaypoint) {
    Runtime rt;
    EXPECT_EQ(GameObject::Create("End").AddComponent<Waypoint>().Next(), nullptr);
}

// Line colours of the debug view, counted.
std::map<std::string, int> Colours() {
    std::map<std::string, int> count;
    for (const DebugLine& line : DebugLines::Lines()) {
        if (line.color == Color::Green()) ++count["green"];
        else if (line.color == Color{0, 0, 1, 1}) ++count["blue"];
        else ++count["other"];
    }
    return count;
}

// A sphere is drawn as three circles, each made of CIRCLE_SEGMENTS lines.
constexpr int SPHERE_LINES = 3 * Gizmos::CIRCLE_SEGMENTS;

TEST(WaypointGizmos, ALineToEachSuccessorThereIsAndASphereOfTheGizmoRadius) {
    Runtime rt;
    GameObject& node = GameObject::Create("Node");
    node.transform().SetPosition({0, 0, 10});
    Waypoint& from = node.AddComponent<Waypoint>();
    from.gizmoRadius = 2.0f;
    GameObject& next = GameObject::Create("Next");
    next.transform().SetPosition({0, 0, 20});
    GameObject& gone = GameObject::Create("Gone");
    from.nextTargets = {next.AddComponent<Waypoint>(), gone.AddComponent<Waypoint>()};
    // The destroyed waypoint stays listed in `nextTargets`, so drawing must skip the dead entry.
    // The tick lets the destruction take effect first.
    Destroy(gone);
    rt.Tick(0.02f);
    Gizmos::DrawScene();
    // Two blue spheres, for Node and Next, and one green link; Gone adds neither.
    const std::map<std::string, int> expected{{"blue", 2 * SPHERE_LINES}, {"green", 1}};
    EXPECT_EQ(Colours(), expected);
    for (const DebugLine& line : DebugLines::Lines()) {
        if (line.color == Color::Green()) {
            EXPECT_EQ(line.end, (Vector3{0, 0, 20})) << "a line from a waypoint to its one live successor";
        } else if (Vec3::Distance(line.start, {0, 0, 10}) < 3.0f) {
            // Next is 10 m away, so the 3 m filter above picks out Node's own sphere, whose points
            // must lie at the radius of 2.
            EXPECT_NEAR(Vec3::Distance(line.start, {0, 0, 10}), 2.0f, 1e-4f);
        }
    }
}

TEST(PlayerDetectorGizmos, AGreenSphereOfThreeMetresOnlyWhileShown) {
    for (const bool shown : {true, false}) {
        Runtime rt;
        GameObject::Create("Zone").AddComponent<PlayerDetector>().showGizmos = shown;
        Gizmos::DrawScene();
        const std::map<std::string, int> expected =
            shown ? std::map<std::string, int>{{"green", SPHERE_LINES}} : std::map<std::string, int>{};
        EXPECT_EQ(Colours(), expected) << "showGizmos " << shown;
        // The detector sits at the origin, so a line's distance from zero is the sphere's radius.
        // When hidden there are no lines and nothing is compared here.
        for (const DebugLine& line : DebugLines::Lines()) EXPECT_NEAR(Vec3::Distance(line.start, Vec3::Zero), 3.0f, 1e-4f);
    }
}

}  // namespace
}  // namespace ak::test
