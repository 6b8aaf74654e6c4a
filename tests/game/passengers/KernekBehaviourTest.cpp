/*
 * Follows the conductor along a three-node path in the bus as the door opens and closes. SetUp
 * builds the bus, the linked nodes and a figure with its animator states before the first frame;
 * the tests then toggle the door, let frames run, and read the result through Pose and At, whose
 * argument is an index into the path: 0 door, 1 middle, 2 front.
 */
#include <gtest/gtest.h>

#include "game/passengers/KernekBehaviour.h"
#include "tests/game/passengers/PassengerStage.h"

namespace ak::test {
namespace {

// The conductor's path in the bus: Door -> Middle -> Front, both first nodes the middle one; it
// stands at the front.
struct Conductor : PassengerStage {
    KernekBehaviour* kernek = nullptr;
    std::vector<PassengerWaypoint*> path;

    void SetUp() override {
        PassengerStage::SetUp();
        Stage();
        Runtime::ConstructionScope scope;
        for (const auto& [name, at] : {std::pair{"Door", Vector3{-0.9f, 0.4f, 5}}, std::pair{"Middle", Vector3{-0.4f, 0.9f, 4.7f}},
                                       std::pair{"Front", Vector3{0.5f, 0.9f, 4.7f}}}) {
            GameObject& o = GameObject::Create(name, bus->transform());
            o.transform().SetLocalPosition(at);
            path.push_back(&o.AddComponent<PassengerWaypoint>());
        }
        // Linked in both directions, so the same nodes serve the way down to the door and the way
        // back up.
        Link(path);
        GameObject& figure = GameObject::Create("Kernek", bus->transform());
        figure.transform().SetPosition(path[2]->transform().position());
        figure.AddComponent<Animator>();
        for (const char* state : {"Idle", "Walk", "HoldRail", "Wave"}) figure.AddComponent<AnimatorState>().stateName = state;
        auto& poses = figure.AddComponent<NPCAnimation>();
        // Each name here needs an AnimatorState of that name on the figure. Idle fills two slots,
        // so five entries get by with four states.
        poses.clipName = {"Idle", "Walk", "Idle", "HoldRail", "Wave"};
        kernek = &figure.AddComponent<KernekBehaviour>();
        kernek->anim = &poses;
        kernek->stairWaypoint = path[1];
        kernek->doorWaypoint = path[1];
    }
    std::string Pose() const { return kernek->anim.Get()->anim.Get()->GetCurrentAnimatorStateInfo(0).name; }
    bool At(int node) const {
        return Vec3::Distance(kernek->transform().position(), path[static_cast<std::size_t>(node)]->transform().position()) < 0.1f;
    }
};

TEST_F(Conductor, StepsDownToTheDoorWhenItOpens) {
    Frames(1);
    BusElementAssistant::ToggleDoor();
    EXPECT_EQ(Pose(), "Walk");
    Frames(100);
    EXPECT_FALSE(kernek->canMove);
    EXPECT_TRUE(At(0));
    EXPECT_EQ(Pose(), "HoldRail");
}

TEST_F(Conductor, TurnsAroundAtOnceWhenTheDoorClosesAgainAndWalksUpFromItsDoorNode) {
    Frames(1);
    BusElementAssistant::ToggleDoor();
    Frames(5);
    BusElementAssistant::ToggleDoor();
    // Checked before another frame runs: the toggle itself has to turn the conductor round and aim
    // him at the middle node.
    EXPECT_FALSE(kernek->isDown);
    EXPECT_EQ(kernek->targetWaypoint.Get(), path[1]);
    // Watched on every frame, because the final position alone would not reveal a detour by way of
    // the door.
    bool reachedDoor = false;
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        reachedDoor = reachedDoor || At(0);
    }
    EXPECT_FALSE(reachedDoor);
    EXPECT_TRUE(At(2));
    EXPECT_EQ(Pose(), "Wave");
}

}  // namespace
}  // namespace ak::test
