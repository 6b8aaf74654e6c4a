#include <gtest/gtest.h>

#include <cmath>

#include "game/traffic/WheelDrive.h"
#include "tests/game/traffic/TrafficFleet.h"

namespace ak::test {
namespace {

// Obstacles for each ray of a car at the origin facing +Z (sensor 2.3 m ahead, 0.8 m up).
enum Hit : unsigned { NONE = 0, SIDE_RIGHT = 1, SIDE_LEFT = 2, FRONT_RIGHT = 4, FRONT_LEFT = 8, AHEAD = 16 };

void PlaceObstacles(unsigned hits) {
    if (hits & SIDE_RIGHT) TrafficFleet::Obstacle({1.5f, 0.8f, 2.5f});     // +80°
    if (hits & SIDE_LEFT) TrafficFleet::Obstacle({-1.5f, 0.8f, 2.5f});     // -80°
    if (hits & FRONT_RIGHT) TrafficFleet::Obstacle({1.0f, 0.8f, 10.0f});   // +7°
    if (hits & FRONT_LEFT) TrafficFleet::Obstacle({-1.0f, 0.8f, 10.0f});   // -7°
    if (hits & AHEAD) TrafficFleet::Obstacle({0.0f, 0.8f, 8.0f});          // 0°
}

struct SenseCase {
    const char* name;
    bool canAvoid;
    unsigned hits;
    float speed;        // km/h measured in the frame before
    float steer;        // the steering target left from the frame before
    bool wasBraking;
    float torque;       // expected
    bool braking;       // expected
    float steerAfter;   // expected
};

class Sensing : public TrafficFleet, public ::testing::WithParamInterface<SenseCase> {};

// One frame of a car without a waypoint (so only the rays touch the steering target).
TEST_P(Sensing, DecidesTorqueBrakingAndSwerve) {
    const SenseCase& c = GetParam();
    AIWheelDrive& car = Car("Car", c.canAvoid);
    PlaceObstacles(c.hits);
    Frames(1);
    car.currentSpeed = c.speed;
    car.targetSteerAngle = c.steer;
    car.braking = c.wasBraking;
    car.targetTorque = 123.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(car.targetTorque, c.torque);
    EXPECT_EQ(car.braking, c.braking);
    EXPECT_FLOAT_EQ(car.targetSteerAngle, c.steerAfter);
    EXPECT_EQ(car.avoiding, c.canAvoid && c.hits != NONE);
}

INSTANTIATE_TEST_SUITE_P(
    AIWheelDrive, Sensing,
    ::testing::Values(
        SenseCase{"SlowInASharpTurnFullTorque", false, NONE, 9.9f, 25, false, 300, false, 25},
        SenseCase{"FastInASharpTurnCoasts", false, NONE, 10.1f, 15.1f, false, 0, false, 15.1f},
        SenseCase{"FastInAGentleTurnDrives", false, NONE, 10.1f, -15, false, 300, false, -15},
        SenseCase{"AtMaxSpeedNoTorque", false, NONE, 20, 0, false, 0, false, 0},
        SenseCase{"AClearRoadReleasesTheBrake", false, NONE, 5, 0, true, 300, false, 0},
        SenseCase{"BrakeModeMovingBrakes", false, AHEAD, 5, 0, false, 0, true, 0},
        SenseCase{"BrakeModeStandingKeepsReleased", false, AHEAD, 0, 0, false, 0, false, 0},
        SenseCase{"BrakeModeStandingKeepsBraking", false, AHEAD, 0, 0, true, 0, true, 0},
        // A brake in swerve mode was a stop line's, which is gone: kept, the car stood for good.
        SenseCase{"RightSideSwervesLeftWithoutTheBrake", true, SIDE_RIGHT, 5, 0, true, 123, false, -4.5f},
        SenseCase{"LeftSideSwervesRight", true, SIDE_LEFT, 5, 0, false, 123, false, 4.5f},
        SenseCase{"FrontRightSwervesLeft", true, FRONT_RIGHT, 5, 0, false, 123, false, -15},
        SenseCase{"FrontLeftSwervesRight", true, FRONT_LEFT, 5, 0, false, 123, false, 15},
        SenseCase{"BothFrontRaysTheLastOneDecides", true, FRONT_RIGHT | FRONT_LEFT, 5, 0, false, 123, false, 15},
        SenseCase{"FrontOverSide", true, SIDE_LEFT | FRONT_RIGHT, 5, 0, false, 123, false, -15}),
    [](const auto& info) { return std::string(info.param.name); });

struct SteerCase {
    const char* name;
    bool canAvoid;
    unsigned hits;
    Vector3 waypoint;
    float steer;  // the steering target after a frame
};

void PrintTo(const SteerCase& c, std::ostream* out) { *out << c.name; }

class Steering : public TrafficFleet, public ::testing::WithParamInterface<SteerCase> {};

// The target is the waypoint's sideways share of the way to it times 30°, right positive,
// unless the car is swerving: then the swerve holds.
TEST_P(Steering, AimsAtTheWaypointUnlessSwerving) {
    AIWheelDrive& car = Car("Car", GetParam().canAvoid);
    PlaceObstacles(GetParam().hits);
    Waypoint& target = Node("Target", GetParam().waypoint);
    target.nextTargets.emplace_back(Node("Beyond", {0, 0, 200}));
    car.waypoint = &target;
    Frames(1);
    EXPECT_NEAR(car.targetSteerAngle, GetParam().steer, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    AIWheelDrive, Steering,
    ::testing::Values(SteerCase{"AheadRight", false, NONE, {30, 0, 40}, 18},
                      SteerCase{"AheadLeft", false, NONE, {-30, 0, 40}, -18},
                      SteerCase{"BehindRight", false, NONE, {40, 0, -30}, 24},
                      SteerCase{"ASwerveLeftHoldsAgainstAWaypointRight", true, FRONT_RIGHT, {30, 0, 40}, -15}),
    [](const auto& info) { return std::string(info.param.name); });

// The front wheels close a share of dt × turnSpeed of the gap to the target each frame:
// 10 % at 0.02 s and 5 a second.
TEST_F(TrafficFleet, FrontWheelsEaseTowardsTheSteeringTarget) {
    AIWheelDrive& car = Car("Car", false);
    car.targetSteerAngle = 20;
    Frames(1);
    for (int frame = 1; frame <= 3; ++frame) {
        car.targetSteerAngle = 20;
        Frames(1);
        for (const WheelCollider* w : car.gameObject().GetComponentsInChildren<WheelCollider>()) {
            const bool front = w->transform().localPosition().z > 0;
            EXPECT_NEAR(w->steerAngle(), front ? 20.0f * (1.0f - std::pow(0.9f, frame + 1.0f)) : 0.0f, 1e-3f) << frame;
        }
    }
}

// A car rolling at 10 m/s measures 36 km/h from its wheel's turns.
TEST_F(TrafficFleet, TheMeasuredSpeedIsTheWheelsGroundSpeedInKmh) {
    GameObject& ground = GameObject::Create("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({50, 1, 400});
    AIWheelDrive& car = Car("Car", false);
    Rigidbody& body = *car.gameObject().GetComponent<Rigidbody>();
    body.SetKinematic(false);
    body.SetMass(1000);
    for (int frame = 0; frame < 20; ++frame) {
        body.SetVelocity({0, 0, 10});
        Frames(1);
    }
    EXPECT_NEAR(car.currentSpeed, 36.0f, 0.5f);
}

// A stiff move goes stiffSpeed × dt straight at the waypoint and turns the car level towards it.
TEST_F(TrafficFleet, AStiffMoveSlidesTowardsTheWaypointFacingItLevel) {
    AIWheelDrive& car = Car("Car", false);
    car.stiffSpeed = 5;
    Waypoint& target = Node("Target", {3, 4, 4});
    car.waypoint = &target;
    Frames(1);
    const Vector3 start = car.transform().position();
    car.StiffMove();
    const Vector3 moved = car.transform().position() - start;
    EXPECT_NEAR(glm::length(moved), 5 * 0.02f, 1e-4f);
    EXPECT_NEAR(glm::dot(glm::normalize(moved), glm::normalize(Vector3{3, 4, 4} - start)), 1.0f, 1e-4f);
    const Vector3 facing = car.transform().forward();
    EXPECT_NEAR(facing.y, 0.0f, 1e-4f) << "level";
    EXPECT_NEAR(glm::dot(facing, glm::normalize(Vector3{3, 0, 4})), 1.0f, 1e-3f);
}

struct ArrivalCase {
    const char* name;
    bool canAvoid;
    unsigned hits;
    float distance;
    bool arrives;
};

class Arrival : public TrafficFleet, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(Arrival, TheTargetCountsAsReachedWithinFiveOrFifteenWhileSwerving) {
    AIWheelDrive& car = Car("Car", GetParam().canAvoid);
    PlaceObstacles(GetParam().hits);
    Waypoint& spot = Node("Spot", {0, 0, GetParam().distance});
    Waypoint& next = Node("Next", {0, 0, 100});
    spot.nextTargets.emplace_back(next);
    car.waypoint = &spot;
    Frames(1);
    EXPECT_EQ(car.waypoint.Get(), GetParam().arrives ? &next : &spot);
}

INSTANTIATE_TEST_SUITE_P(
    AIWheelDrive, Arrival,
    ::testing::Values(ArrivalCase{"SwervingFrom14_9", true, FRONT_RIGHT, 14.9f, true},
                      ArrivalCase{"SwervingFrom15_1", true, FRONT_RIGHT, 15.1f, false},
                      ArrivalCase{"SwerveModeWithoutAHitFrom12", true, NONE, 12, false},
                      ArrivalCase{"BrakeModeWithAHitFrom12", false, AHEAD, 12, false},
                      ArrivalCase{"From4_9", false, NONE, 4.9f, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct DriveCase {
    const char* name;
    DriveType type;
    float front;  // motor torque of the front wheels after a frame (77 = never written)
    float rear;
};

class DriveTypes : public TrafficFleet, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(DriveTypes, WriteMotorTorqueToTheDrivenAxlesOnly) {
    AIWheelDrive& car = Car("Car", false);
    car.driveType = GetParam().type;
    for (WheelCollider* w : car.gameObject().GetComponentsInChildren<WheelCollider>()) w->SetMotorTorque(77);
    Frames(1);
    for (WheelCollider* w : car.gameObject().GetComponentsInChildren<WheelCollider>()) {
        EXPECT_FLOAT_EQ(w->motorTorque(), w->transform().localPosition().z > 0 ? GetParam().front : GetParam().rear);
    }
}

INSTANTIATE_TEST_SUITE_P(AIWheelDrive, DriveTypes,
                         ::testing::Values(DriveCase{"Rear", DriveType::RearWheelDrive, 77, 300},
                                           DriveCase{"Front", DriveType::FrontWheelDrive, 300, 77},
                                           DriveCase{"All", DriveType::AllWheelDrive, 300, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

class InputDriven : public TrafficFleet, public ::testing::WithParamInterface<DriveCase> {};

// Half right, 60 % throttle and the hand brake: the front wheels steer at once and never brake.
TEST_P(InputDriven, SteersDrivesAndBrakesByAxle) {
    WheelDrive* drive = nullptr;
    {
        Runtime::ConstructionScope scope;
        GameObject& root = GameObject::Create("Kart");
        root.AddComponent<Rigidbody>().SetKinematic(true);
        drive = &root.AddComponent<WheelDrive>();
        drive->driveType = GetParam().type;
        for (const float z : {1.0f, -1.0f}) {
            GameObject& wheel = GameObject::Create("Wheel", root.transform());
            wheel.transform().SetLocalPosition({0, 0.4f, z});
            wheel.AddComponent<WheelCollider>().SetMotorTorque(77);
        }
    }
    drive->SetHorizontalInput(0.5f);
    drive->SetVerticalInput(1.0f);
    drive->HandBrake(true);
    Frames(1);
    for (WheelCollider* w : drive->gameObject().GetComponentsInChildren<WheelCollider>()) {
        const bool front = w->transform().localPosition().z > 0;
        EXPECT_FLOAT_EQ(w->steerAngle(), front ? 15.0f : 0.0f);
        EXPECT_FLOAT_EQ(w->brakeTorque(), front ? 0.0f : 30000.0f);
        EXPECT_FLOAT_EQ(w->motorTorque(), front ? GetParam().front : GetParam().rear);
    }
}

INSTANTIATE_TEST_SUITE_P(WheelDrive, InputDriven,
                         ::testing::Values(DriveCase{"Rear", DriveType::RearWheelDrive, 77, 300},
                                           DriveCase{"Front", DriveType::FrontWheelDrive, 300, 77},
                                           DriveCase{"All", DriveType::AllWheelDrive, 300, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrafficFleet, OnlyTheListedVisibleWheelsTakeTheColliderPoses) {
    AIWheelDrive& car = Car("Car", false);
    GameObject& spare = GameObject::Create("Spare", car.transform());
    const Quaternion untouched = Quat::Euler(0, 0, 90);
    spare.transform().SetRotation(untouched);
    car.targetSteerAngle = 20;
    Frames(10);
    for (const Ref<GameObject>& node : car.frontWheels) EXPECT_TRUE(Quat::Approximately(node.Get()->transform().rotation(), car.frontRot));
    for (const Ref<GameObject>& node : car.rearWheels) EXPECT_TRUE(Quat::Approximately(node.Get()->transform().rotation(), car.rearRot));
    EXPECT_FALSE(Quat::Approximately(car.frontRot, car.rearRot)) << "the front wheels are steered";
    EXPECT_TRUE(Quat::Approximately(spare.transform().rotation(), untouched));
}

// A car that reaches no waypoint (its body is kinematic: it stays where it is put) gives up after
// 45 s and goes back to the pool, counted off as a removal is; one that reaches one now and then
// never does, and a car from the pool starts its time afresh.
TEST_F(TrafficFleet, ACarThatReachesNoWaypointForFortyFiveSecondsGoesBackToThePool) {
    Manager(3);
    Frames(1);
    AIWheelDrive* car = AIManager::AI();
    ASSERT_NE(car, nullptr);
    Seconds(44.0f);
    EXPECT_TRUE(car->gameObject().activeSelf());
    Seconds(1.5f);
    EXPECT_FALSE(car->gameObject().activeSelf());
    EXPECT_EQ(manager->spawnedAI, 0);

    AIWheelDrive* moved = AIManager::AI();
    ASSERT_NE(moved, nullptr);
    // A lane of waypoints 40 m apart; the car put on each in turn, 30 s apart.
    std::vector<Waypoint*> lane;
    for (int i = 0; i < 6; ++i) lane.push_back(&Node("W" + std::to_string(i), {0.0f, 0.0f, 40.0f * static_cast<float>(i)}));
    for (int i = 0; i + 1 < 6; ++i) lane[i]->nextTargets.emplace_back(lane[i + 1]);
    moved->waypoint = lane[0];
    for (int i = 0; i < 4; ++i) {
        Seconds(30.0f);
        moved->transform().SetPosition(lane[i + 1]->transform().position());
    }
    EXPECT_TRUE(moved->gameObject().activeSelf()) << "it gets on, if slowly";
    Seconds(30.0f);
    moved->Recycling();
    AIWheelDrive* again = AIManager::AI();
    ASSERT_EQ(again, moved) << "the same car, in its next life";
    Seconds(40.0f);
    EXPECT_TRUE(again->gameObject().activeSelf());
}

}  // namespace
}  // namespace ak::test
