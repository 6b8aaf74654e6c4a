/*
 * Checks that a trigger carrying WaypointAlter redirects a vehicle tagged "Bus" and leaves others
 * on their route. A kinematic car is moved into the trigger between two physics steps, and small
 * follower components on the car and its child record the waypoint they are sent. Comparing both
 * targets shows whether the message was sent and how far down it reached.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/traffic/WaypointAlter.h"
#include "tests/game/traffic/TrafficStage.h"

namespace ak::test {
namespace {

// Stands in for a waypoint AI car's answer to the switch.
class RouteFollower : public Component {
public:
    Ref<Waypoint> target;
    // Registers the method under its name, so that a message naming "SetWaypoint" can find it.
    static void Describe(TypeInfo<RouteFollower>& t) { t.Operation("SetWaypoint", &RouteFollower::SetWaypoint); }
    void SetWaypoint(Waypoint* wp) { target = wp; }
};

struct SwitchCase {
    std::string tag;
    bool redirected;
};

class WaypointSwitch : public TrafficStage, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(WaypointSwitch, HandsItsWaypointToVehiclesTaggedBusOnly) {
    Waypoint& start = Node("Start", {0, 0, -50});
    Waypoint& detour = Node("Detour", {30, 0, 0});
    GameObject& gate = GameObject::Create("Switch");
    gate.AddComponent<BoxCollider>().SetTrigger(true);
    gate.AddComponent<WaypointAlter>().alterWaypoint = detour;

    GameObject& car = GameObject::Create("Car");
    car.SetTag(GetParam().tag);
    // Starts 20 m short of the gate at the origin, so the first step sees the car outside and the
    // second sees it enter.
    car.transform().SetPosition({0, 0, -20});
    car.AddComponent<Rigidbody>().SetKinematic(true);
    car.AddComponent<BoxCollider>();
    RouteFollower& driver = car.AddComponent<RouteFollower>();
    RouteFollower& trailer = GameObject::Create("Trailer", car.transform()).AddComponent<RouteFollower>();
    // Both begin on the same waypoint, so an undelivered message leaves `start` in place.
    driver.target = start;
    trailer.target = start;
    Step();
    car.transform().SetPosition(Vec3::Zero);
    Step();
    const Waypoint* expected = GetParam().redirected ? &detour : &start;
    EXPECT_EQ(driver.target.Get(), expected);
    EXPECT_EQ(trailer.target.Get(), expected) << "the message reaches the vehicle's descendants too";
}

INSTANTIATE_TEST_SUITE_P(WaypointAlter, WaypointSwitch,
                         ::testing::Values(SwitchCase{"Bus", true}, SwitchCase{"Player", false},
                                           SwitchCase{"Untagged", false}),
                         [](const auto& info) { return info.param.tag; });

}  // namespace
}  // namespace ak::test
