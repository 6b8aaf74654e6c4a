#include <functional>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace ak::test {
namespace {

// Two kinematic buses and a seat with a rider: the rider's collider is two levels below the seat,
// so only a change of an ancestor's parent can take it to another body.
struct Stage {
    Stage() {
        AddBody(busA, true);
        AddBody(busB, true);
        AddSphere(rider, 0.5f);
        Tick(rt);
    }

    Runtime rt;
    GameObject& busA = MakeObject("BusA", {0, 0, 0});
    GameObject& busB = MakeObject("BusB", {20, 0, 0});
    GameObject& seat = MakeObject("Seat", {40, 0, 0});
    GameObject& cushion = MakeObject("Cushion", {0, 1, 0}, &seat.transform());
    GameObject& rider = MakeObject("Rider", {0, 0, 0}, &cushion.transform());
};

struct MembershipCase {
    const char* name;
    std::function<void(Stage&)> moves;
    const char* body;  // the rider's body afterwards; null: static
};

class Membership : public ::testing::TestWithParam<MembershipCase> {};

TEST_P(Membership, AColliderBelongsToTheNearestBodyAboveItAfterAnAncestorMoves) {
    Stage s;
    GetParam().moves(s);
    Tick(s.rt);
    const Rigidbody* body = s.rider.GetComponent<Collider>()->attachedRigidbody();
    if (!GetParam().body) {
        EXPECT_EQ(body, nullptr);
        return;
    }
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->gameObject().name(), GetParam().body);
    // It rides along: moved by its body, it is hit where the body took it.
    body->transform().Translate({0, 0, 30}, Space::World);
    const auto hit = Physics::Raycast(s.rider.transform().position() + Vector3(0, 5, 0), Vec3::Down, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->gameObject(), &s.rider);
}

const MembershipCase MEMBERSHIP[] = {
    {"SeatPutInABus", [](Stage& s) { s.seat.transform().SetParent(&s.busA.transform()); }, "BusA"},
    {"SeatMovedToAnotherBus",
     [](Stage& s) {
         s.seat.transform().SetParent(&s.busA.transform());
         Tick(s.rt);
         s.seat.transform().SetParent(&s.busB.transform());
     },
     "BusB"},
    {"SeatTakenOutOfTheBus",
     [](Stage& s) {
         s.seat.transform().SetParent(&s.busA.transform());
         Tick(s.rt);
         s.seat.transform().SetParent(nullptr);
     },
     nullptr},
    {"BusPutOverTheSeatInOneFrame",
     [](Stage& s) {
         s.seat.transform().SetParent(&s.busA.transform());
         s.busA.transform().SetParent(&s.busB.transform());
     },
     "BusA"},
};
INSTANTIATE_TEST_SUITE_P(Physics, Membership, ::testing::ValuesIn(MEMBERSHIP),
                         [](const auto& info) { return std::string(info.param.name); });

// A wheel whose axle is put on a car joins the car's vehicle and stands on the ground.
TEST(Membership, AWheelJoinsTheBodyItsAncestorIsPutUnder) {
    Runtime rt;
    const LogCapture log;
    AddBox(MakeObject("Ground", {0, -0.5f, 0}), {100, 1, 100});
    GameObject& car = MakeObject("Car", {0, 0.5f, 0});
    AddBody(car, false, true).SetMass(500);
    AddBox(MakeObject("Chassis", {0, 0.8f, 0}, &car.transform()), {1.8f, 0.6f, 4.0f});
    GameObject& axle = MakeObject("Axle", {0, 0.4f, 0});
    std::vector<WheelCollider*> wheels;
    for (const float z : {1.3f, -1.3f}) {
        for (const float x : {-0.8f, 0.8f}) {
            auto& w = MakeObject("Wheel", {x, 0, z}, &axle.transform()).AddComponent<WheelCollider>();
            w.SetRadius(0.35f);
            wheels.push_back(&w);
        }
    }
    axle.transform().SetParent(&car.transform(), false);
    Tick(rt, 50);
    for (const WheelCollider* w : wheels) EXPECT_TRUE(w->isGrounded());
    EXPECT_GT(car.transform().position().y, 0.0f);
}

}  // namespace
}  // namespace ak::test
