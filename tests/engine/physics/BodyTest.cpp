/*
 * Steps small scenes and checks how bodies move, which collision callbacks arrive and whether a
 * run can be repeated exactly. Each physics test creates a Runtime first, builds objects in it and
 * advances it with Tick, where one tick is one step of 0.02 s. Expected values follow from that
 * step length. Listeners write to a journal shared by the whole process, so tests that read it
 * clear it first.
 */
#include <cstring>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/DebugLines.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace ak::test {
namespace {

// The box is 1 high and centred at -0.5, which puts its top face at y = 0.
GameObject& Ground() {
    GameObject& ground = MakeObject("Ground", {0, -0.5f, 0});
    AddBox(ground, {50, 1, 50});
    return ground;
}

TEST(Rigidbody, FallsUnderGravityAndRestsOnTheGround) {
    Runtime rt;
    Ground();
    GameObject& box = MakeObject("Box", {0, 10, 0});
    AddBody(box, false, true);
    AddBox(box, {1, 1, 1});
    Tick(rt, 50);
    // 50 steps are one second, so the fall is about 4.9 and the box is near 5.1. The tolerance
    // leaves room for stepwise integration differing from the exact formula.
    EXPECT_NEAR(box.transform().position().y, 10.0f - 0.5f * 9.81f * 1.0f, 0.25f);
    Tick(rt, 150);
    // At rest the centre is half the box's height above the ground.
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.05f);
}

TEST(Rigidbody, SettingTheTransformMovesItThereKeepingItsVelocity) {
    Runtime rt;
    GameObject& box = MakeObject("Box", {0, 0, 0});
    Rigidbody& rb = AddBody(box, false);
    AddBox(box, {1, 1, 1});
    rb.SetVelocity({1, 0, 0});
    Tick(rt);
    // The jump must not be read as motion: 100 units in one step would be a speed of 5000. The x
    // of 0 also undoes the first step, so one more step at speed 1 ends at 0.02.
    box.transform().SetPosition({0, 0, 100});
    Tick(rt);
    EXPECT_NEAR(box.transform().position().z, 100.0f, 1e-4f);
    EXPECT_NEAR(box.transform().position().x, 0.02f, 1e-4f);
    EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f);
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    float expected;  // velocity after one step, for 10 along x on 2 kg
};

class Force : public ::testing::TestWithParam<ForceCase> {};

TEST_P(Force, ChangesVelocityByMode) {
    Runtime rt;
    GameObject& box = MakeObject("Box", {0, 0, 0});
    Rigidbody& rb = AddBody(box, false);
    rb.SetMass(2);
    AddBox(box, {1, 1, 1});
    // With a mass of 2, Force gives 10 * 0.02 / 2 = 0.1 and Acceleration ignores the mass for 0.2.
    // Impulse gives 10 / 2 = 5 without the step length, and VelocityChange ignores both for 10.
    rb.AddForce({10, 0, 0}, GetParam().mode);
    Tick(rt);
    EXPECT_NEAR(rb.velocity().x, GetParam().expected, 1e-4f);
}

const ForceCase FORCES[] = {
    {"Force", ForceMode::Force, 10.0f * STEP / 2},
    {"Acceleration", ForceMode::Acceleration, 10.0f * STEP},
    {"Impulse", ForceMode::Impulse, 5.0f},
    {"VelocityChange", ForceMode::VelocityChange, 10.0f},
};

INSTANTIATE_TEST_SUITE_P(Physics, Force, ::testing::ValuesIn(FORCES), [](const auto& info) { return std::string(info.param.name); });

TEST(Rigidbody, FrozenAxesDoNotMove) {
    Runtime rt;
    GameObject& box = MakeObject("Box", {0, 5, 0});
    Rigidbody& rb = AddBody(box, false, true);
    // Gravity is on, so without the frozen axis ten steps would drop the box by about 0.2.
    rb.SetConstraints(Rigidbody::FREEZE_POSITION_Y | Rigidbody::FREEZE_ROTATION_X);
    AddBox(box, {1, 1, 1});
    Tick(rt, 10);
    EXPECT_FLOAT_EQ(box.transform().position().y, 5.0f);
}

TEST(Collision, EnterReachesBothSidesOnceWhileADynamicBodyRests) {
    ContactJournal().clear();
    Runtime rt;
    Listen(Ground());
    GameObject& box = MakeObject("Box", {0, 1, 0});
    AddBody(box, false, true);
    AddBox(box, {1, 1, 1});
    Listen(box);
    Tick(rt, 100);
    // One entry for each side after 100 steps: resting contact must not report a new enter. The
    // order matters too, with the ground's callback first.
    ASSERT_EQ(ContactJournal().size(), 2u);
    EXPECT_NE(ContactJournal()[0].find(":Ground:hit:Box"), std::string::npos);
    EXPECT_NE(ContactJournal()[1].find(":Box:hit:Ground"), std::string::npos);
}

TEST(Collision, KinematicAgainstStaticReportsNothing) {
    ContactJournal().clear();
    Runtime rt;
    Listen(Ground());
    // The bottom of the box is at -0.1, inside the ground, so the empty journal comes from the
    // pairing of body kinds and not from a lack of contact.
    GameObject& box = MakeObject("Box", {0, 0.4f, 0});
    AddBody(box, true);
    AddBox(box, {1, 1, 1});
    Listen(box);
    Tick(rt, 5);
    EXPECT_TRUE(ContactJournal().empty());
}

class NormalProbe : public Component {
public:
    // Stays zero until a contact arrives, so a missing callback also fails the comparison with up.
    Vector3 normal = Vec3::Zero;

protected:
    void OnCollisionEnter(const Collision& c) override {
        if (!c.contacts.empty()) normal = c.contacts.front().normal;
    }
};

TEST(Collision, ContactNormalPointsFromTheOtherTowardsTheReceiver) {
    Runtime rt;
    Ground();
    GameObject& box = MakeObject("Box", {0, 1, 0});
    AddBody(box, false, true);
    AddBox(box, {1, 1, 1});
    NormalProbe& probe = box.AddComponent<NormalProbe>();
    Tick(rt, 50);
    EXPECT_TRUE(Vec3::Approximately(probe.normal, Vec3::Up, 1e-3f));
}

// Queries the world in the middle of a deactivation. The result is dropped; what counts is the
// state the query leaves behind.
class DisableProbe : public Component {
protected:
    void OnDisable() override { Physics::Raycast({0, 10, 0}, Vec3::Down, 20.0f); }
};

// The body goes first; its child's collider, moved and not yet disabled, must not be carried.
TEST(Rigidbody, QueryWhileItsTreeIsBeingDeactivated) {
    Runtime rt;
    GameObject& car = MakeObject("Car", {0, 0, 0});
    AddBody(car, true);
    car.AddComponent<DisableProbe>();
    AddBox(MakeObject("Chassis", {0, 0, 0}, &car.transform()), {1, 1, 1});
    Tick(rt);
    // No tick follows, so the move is still pending when the deactivation triggers the query.
    car.transform().SetPosition({1, 0, 0});
    car.SetActive(false);
    // The sphere covers both the old and the new place of the chassis, so a collider left at
    // either would be found.
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 3.0f));
}

// Poses of a scripted drive: a car steering over trigger pads past a falling box.
std::vector<float> ScriptedRun() {
    // The steering draws from Random, so both runs must start from the same value.
    Runtime rt(7);
    Ground();
    AddBox(MakeObject("Pad", {0, 0.1f, 6}), {4, 0.2f, 4}, true);
    GameObject& crate = MakeObject("Crate", {1, 3, 8});
    AddBody(crate, false, true);
    AddSphere(crate, 0.5f);
    GameObject& car = MakeObject("Car", {0, 0.6f, 0});
    AddBody(car, false, true).SetMass(1200);
    AddBox(MakeObject("Chassis", {0, 0.6f, 0}, &car.transform()), {1.6f, 0.5f, 3.6f});
    std::vector<WheelCollider*> wheels;
    for (const Vector3 p : {Vector3(-0.7f, 0.3f, 1.2f), Vector3(0.7f, 0.3f, 1.2f), Vector3(-0.7f, 0.3f, -1.2f), Vector3(0.7f, 0.3f, -1.2f)}) {
        auto& w = MakeObject("Wheel", p, &car.transform()).AddComponent<WheelCollider>();
        w.SetRadius(0.3f);
        w.SetMotorTorque(200);
        wheels.push_back(&w);
    }
    std::vector<float> poses;
    for (int i = 0; i < 300; ++i) {
        wheels[0]->SetSteerAngle(Random::Range(-15.0f, 15.0f));
        Tick(rt);
        for (const GameObject* o : {&car, &crate}) {
            const Vector3 p = o->transform().position();
            const Quaternion q = o->transform().rotation();
            // Seven floats for each of two objects over 300 steps make 4200 values.
            poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
    }
    return poses;
}

TEST(Determinism, TheSameInputsAndSeedGiveBitwiseTheSamePoses) {
    const std::vector<float> first = ScriptedRun();
    const std::vector<float> second = ScriptedRun();
    // Must stop the test on a mismatch, since the comparison below reads the first run's length
    // from both buffers.
    ASSERT_EQ(first.size(), second.size());
    // Compares bits, which is stricter than ==: 0.0 and -0.0 would count as different.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

TEST(DebugLines, LastTheirFrameOrTheirDuration) {
    Runtime rt;
    rt.Tick(0.1f);
    DebugLines::DrawRay({0, 0, 0}, {0, 0, 5}, Color::Red());
    // Outlives the first tick of 0.1 s but not the second, while the ray without a duration is
    // gone after one.
    DebugLines::DrawLine({0, 0, 0}, {1, 0, 0}, Color::White(), 0.15f);
    ASSERT_EQ(DebugLines::Lines().size(), 2u);
    EXPECT_EQ(DebugLines::Lines()[0].end, Vector3(0, 0, 5));
    rt.Tick(0.1f);
    EXPECT_EQ(DebugLines::Lines().size(), 1u);
    rt.Tick(0.1f);
    EXPECT_TRUE(DebugLines::Lines().empty());
}

}  // namespace
}  // namespace ak::test
