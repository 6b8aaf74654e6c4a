#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/traffic/SpawnSphere.h"
#include "tests/game/traffic/TrafficStage.h"

namespace ak::test {
namespace {

// Waypoints A to E three metres apart on the x axis, two "AddWaypoint" volumes (the outer
// spheres), a "RemoveWaypoint" volume (the inner one) and a volume of another tag. Each step moves
// one volume (to a waypoint, or far away) and names the candidates expected after it.
struct Move {
    std::string volume;
    std::string to;         // a waypoint's name, or "away"
    std::string expected;   // candidate names, oldest first
};

struct CandidateCase {
    std::string name;
    std::vector<Move> moves;
};

class SpawnCandidates : public TrafficStage, public ::testing::WithParamInterface<CandidateCase> {
protected:
    void SetUp() override {
        GameObject::Create("Spawner").AddComponent<SpawnSphere>();
        const std::string names = "ABCDE";
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string name(1, names[i]);
            spots[name] = {3.0f * static_cast<float>(i), 0, 0};
            Node(name, spots[name]);
        }
        volumes["add"] = &Volume("Add", "AddWaypoint", 1);
        volumes["add2"] = &Volume("Add2", "AddWaypoint", 1);
        volumes["remove"] = &Volume("Remove", "RemoveWaypoint", 1);
        volumes["other"] = &Volume("Other", "Untagged", 1);
        // Reaches x = 20 from the left edge on: standing at a waypoint's x - 20 it holds that
        // waypoint and every one before it.
        volumes["wide"] = &Volume("Wide", "AddWaypoint", 20);
        Step();
    }
    static std::string Candidates() {
        std::string names;
        for (const Ref<Waypoint>& w : SpawnSphere::Instance.Get()->wp) {
            if (!names.empty()) names += ' ';
            names += w.Get() ? w.Get()->gameObject().name() : "?";
        }
        return names;
    }

    std::map<std::string, Vector3> spots;
    std::map<std::string, GameObject*> volumes;
};

TEST_P(SpawnCandidates, FollowTheVolumes) {
    for (const Move& m : GetParam().moves) {
        Vector3 to{0, -1000, 0};
        if (m.to != "away") to = m.volume == "wide" ? spots[m.to] - Vector3{20, 0, 0} : spots[m.to];
        volumes[m.volume]->transform().SetPosition(to);
        Step();
        EXPECT_EQ(Candidates(), m.expected) << m.volume << " to " << m.to;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Waypoint, SpawnCandidates,
    ::testing::Values(
        CandidateCase{"AnOuterVolumeAddsWhileItHoldsTheWaypoint",
                      {{"add", "A", "A"}, {"add", "away", ""}}},
        CandidateCase{"EnteringTwiceWithoutLeavingAddsTwiceAndLeavingOnceRemovesOne",
                      {{"add", "A", "A"}, {"add2", "A", "A A"}, {"add", "away", "A"}}},
        CandidateCase{"AnInnerVolumeRemovesAWaypointStillInsideAnOuterOne",
                      {{"add", "B", "B"},
                       {"remove", "B", ""},
                       {"remove", "away", ""},
                       {"remove", "B", ""},
                       {"add", "away", ""},
                       {"add", "B", "B"},
                       {"remove", "away", "B"}}},
        CandidateCase{"OnlyTheFourMostRecentStay",
                      {{"wide", "A", "A"},
                       {"wide", "B", "A B"},
                       {"wide", "C", "A B C"},
                       {"wide", "D", "A B C D"},
                       {"wide", "E", "B C D E"}}},
        CandidateCase{"OtherTagsAreIgnored", {{"other", "C", ""}, {"add", "C", "C"}, {"other", "away", "C"}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ak::test
