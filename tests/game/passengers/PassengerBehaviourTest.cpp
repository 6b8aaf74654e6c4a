#include <gtest/gtest.h>

#include "tests/game/passengers/PassengerStage.h"

namespace ak::test {
namespace {

struct Boarding : PassengerStage {
    // A passenger of the look standing at `at`, facing +Z, as a stop would place it.
    PassengerBehaviour& Place(const Vector3& at) {
        PassengerBehaviour& p = ObjectPool::Spawn(*look, at, Quat::Identity, nullptr);
        p.isRandom = false;
        return p;
    }
    // The door opens with `walkers` told to board, as the stop's list does.
    void OpenDoor(std::initializer_list<PassengerBehaviour*> walkers) {
        bus->doorState = false;
        BusElementAssistant::ToggleDoor();
        for (PassengerBehaviour* p : walkers) p->GetOnBus();
    }
    static std::string Pose(const PassengerBehaviour& p) {
        return p.anim.Get()->anim.Get()->GetCurrentAnimatorStateInfo(0).name;
    }
    bool OnBus(const PassengerBehaviour& p) const { return p.transform().IsChildOf(bus->transform()); }
};

TEST_F(Boarding, FromTheStopUpTheStairToASeat) {
    Stage();
    Frames(1);
    PassengerBehaviour& p = Place({-6, 0, 0});
    OpenDoor({&p});
    Frames(300);
    EXPECT_FALSE(p.isWalk);
    EXPECT_EQ(BusElementAssistant::TotalPassenger(), 1);
    const Transform* seat = p.transform().parent();
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->parent(), &bus->chairs.Get()->transform()) << "parented to one of the bus's seats";
    EXPECT_TRUE(Vec3::Approximately(p.transform().position(), seat->position(), 1e-4f));
    EXPECT_EQ(p.gameObject().layer(), GameLayers::PASSENGER);
    EXPECT_FALSE(p.col.Get()->enabled());
    EXPECT_EQ(Pose(p), "Sit");
}

// Closing the door stops the one still outside where it is; the one on the stair climbs on.
TEST_F(Boarding, ClosingTheDoorStopsOnlyThoseOutsideTheBus) {
    Stage();
    Frames(1);
    PassengerBehaviour& near = Place({-2.3f, 0, 4.6f});
    PassengerBehaviour& far = Place({-1.9f, 0, -8});
    OpenDoor({&near, &far});
    Frames(25);
    ASSERT_TRUE(OnBus(near));
    ASSERT_FALSE(OnBus(far));
    BusElementAssistant::ToggleDoor();
    Frames(2);
    const Vector3 stoodAt = far.transform().position();
    Frames(250);
    EXPECT_FALSE(far.isWalk);
    EXPECT_EQ(far.transform().position(), stoodAt);
    EXPECT_EQ(near.transform().parent()->parent(), &bus->chairs.Get()->transform());
    EXPECT_EQ(BusElementAssistant::TotalPassenger(), 1);
}

TEST_F(Boarding, TheSecondInLineWaitsWhileTheFirstIsRightAheadOfItsRay) {
    Stage();
    Frames(1);
    PassengerBehaviour& first = Place({-1.9f, 0, -2});
    PassengerBehaviour& second = Place({-1.9f, 0, -3});
    OpenDoor({&first, &second});
    int waited = 0;
    while (!second.canWalk || waited == 0) {
        const float before = second.transform().position().z;
        Frames(1);
        if (second.canWalk) break;
        EXPECT_EQ(second.transform().position().z, before);
        ++waited;
        ASSERT_LT(waited, 100) << "the second never walked on";
    }
    EXPECT_GT(waited, 5);
    EXPECT_GT(first.transform().position().z - second.transform().position().z, 1.1f);
    Frames(400);
    EXPECT_EQ(BusElementAssistant::TotalPassenger(), 2);
}

// A door that stops in the middle of the waiting line: those on either side walk to it face to
// face, and each one's ray meets the other. The one nearer the door goes first, the other after.
TEST_F(Boarding, TwoWalkingToTheDoorFaceToFaceBothBoard) {
    Stage();
    Frames(1);
    const Vector3 door = stair[0]->transform().position();
    PassengerBehaviour& behind = Place(door + Vector3(0, 0, -1.7f));
    PassengerBehaviour& ahead = Place(door + Vector3(0, 0, 1.5f));
    OpenDoor({&behind, &ahead});
    Frames(400);
    EXPECT_EQ(BusElementAssistant::TotalPassenger(), 2);
    EXPECT_FALSE(behind.isWalk);
    EXPECT_FALSE(ahead.isWalk);
}

// Nine seats on the standard body: one to hand out. Both climb before the first sits; the second
// finds none at the top, stays there uncounted, and leaves with the others at the terminal.
TEST_F(Boarding, OneReachingTheTopWithNoSeatLeftStandsThereUncounted) {
    Stage(9);
    GameObject& meeting = GameObject::Create("Meeting");
    meeting.transform().SetPosition({-12, 0, 0});
    GameManager::terminal = &meeting.AddComponent<PassengerWaypoint>();
    Frames(1);
    PassengerBehaviour& first = Place({-1.9f, 0, 4.6f});
    PassengerBehaviour& second = Place({-1.9f, 0, 3.0f});
    OpenDoor({&first, &second});
    Frames(300);
    EXPECT_EQ(BusElementAssistant::TotalPassenger(), 1);
    EXPECT_EQ(second.transform().parent(), &bus->transform());
    EXPECT_TRUE(Vec3::Approximately(second.transform().position(), stair[2]->transform().position(), 0.1f));
    GameManager::EndTrip();
    Frames(600);
    EXPECT_EQ(ObjectPool::Count(*look), 2) << "both walked to the meeting point and went back to the pool";
    GameManager::terminal = nullptr;
}

// Enough boardings that a threshold one off (29 or 31 in 100, or "at most 30") lies more than
// six standard deviations (145) from 30 %, and 30 % itself four inside the bounds.
TEST_F(Boarding, AHesitantPassengerStaysIn30Of100Boardings) {
    Stage();
    Frames(1);
    PassengerBehaviour& p = Place({-6, 0, 0});
    constexpr int BOARDINGS = 100000;
    int stayed = 0;
    for (int i = 0; i < BOARDINGS; ++i) {
        p.isRandom = true;
        p.GetOnBus();
        if (!p.isWalk) ++stayed;
    }
    EXPECT_GE(stayed, 30000 - 580);
    EXPECT_LE(stayed, 30000 + 580);
    for (int i = 0; i < 100; ++i) {
        p.isRandom = false;
        p.GetOnBus();
        ASSERT_TRUE(p.isWalk);
    }
}

TEST_F(Boarding, AFigureBackFromThePoolStandsStillAtItsNewStop) {
    Stage();
    Frames(1);
    PassengerBehaviour& p = Place({-6, 0, 0});
    p.GetOffBus();
    ObjectPool::Recycle(p);
    PassengerBehaviour& again = Place({-6, 0, 10});
    ASSERT_EQ(&again, &p);
    Frames(50);
    EXPECT_FALSE(again.isWalk);
    EXPECT_FALSE(again.isDrop);
    EXPECT_EQ(again.transform().position(), (Vector3{-6, 0, 10}));
}

}  // namespace
}  // namespace ak::test
