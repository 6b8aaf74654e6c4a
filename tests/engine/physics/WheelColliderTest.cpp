/*
 * Drives a four-wheeled car over flat ground and judges WheelCollider by the result: grounding,
 * speed, heading, wheel speed and wheel pose. The fixture builds the scene and lets it settle in
 * its constructor, so each of its tests starts with a fresh car at rest and then calls Drive to
 * set the controls and step the world. The last two tests use a lone wheel without a car.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace ak::test {
namespace {

constexpr float RADIUS = 0.35f;

float KmH(const Rigidbody& rb) { return glm::length(rb.velocity()) * 3.6f; }

// Revolutions per minute times the circumference gives metres per minute, and 60 / 1000 turns that
// into km/h. At radius 0.35 the circumference is about 2.2 m, so 100 rpm is about 13.2 km/h.
float WheelKmH(const WheelCollider& w) { return w.rpm() * 2.0f * Mathf::PI * w.radius() * 60.0f / 1000.0f; }

// A 1.5 t car on four wheels, settled on a large ground box whose top is at y = 0.
class WheelScene : public ::testing::Test {
protected:
    WheelScene() {
        AddBox(MakeObject("Ground", {0, -0.5f, 0}), {400, 1, 400});
        AddBody(car, false, true).SetMass(1500);
        AddBox(MakeObject("Chassis", {0, 0.8f, 0}, &car.transform()), {1.8f, 0.6f, 4.0f});
        for (const Vector3 p : {Vector3(-0.8f, 0.4f, 1.3f), Vector3(0.8f, 0.4f, 1.3f), Vector3(-0.8f, 0.4f, -1.3f), Vector3(0.8f, 0.4f, -1.3f)}) {
            auto& w = MakeObject("Wheel", p, &car.transform()).AddComponent<WheelCollider>();
            w.SetRadius(RADIUS);
            wheels.push_back(&w);
        }
        // Lets the car drop onto its wheels and come to rest, so the tests do not measure the
        // landing.
        Tick(rt, 50);
    }

    // Motor and brake torque are per wheel: a motor of 300 puts 1200 on the car in all.
    void Drive(float motor, float brake, float steer, int steps) {
        for (WheelCollider* w : wheels) {
            w->SetMotorTorque(motor);
            w->SetBrakeTorque(brake);
            // Only the front wheels, at local z = 1.3, steer.
            if (w->transform().localPosition().z > 0) w->SetSteerAngle(steer);
        }
        Tick(rt, steps);
    }

    Rigidbody& body() const { return *car.GetComponent<Rigidbody>(); }

    // Declared before car because members are initialized in this order, and the Runtime has to
    // exist when MakeObject runs.
    Runtime rt;
    GameObject& car = MakeObject("Car", {0, 0.5f, 0});
    std::vector<WheelCollider*> wheels;
};

TEST_F(WheelScene, SettlesOnAllFourWheels) {
    for (const WheelCollider* w : wheels) EXPECT_TRUE(w->isGrounded());
    EXPECT_LT(KmH(body()), 0.1f);
    EXPECT_GT(car.transform().position().y, 0.0f);
}

TEST_F(WheelScene, MotorTorqueAcceleratesForwardAndBrakeTorqueStops) {
    Drive(300, 0, 0, 150);
    const float driven = KmH(body());
    EXPECT_GT(driven, 20.0f);
    EXPECT_GT(car.transform().position().z, 5.0f);
    EXPECT_NEAR(car.transform().position().x, 0.0f, 0.05f);

    // The motor stays on at 300, so the brakes must stop the car against it.
    Drive(300, 3000, 0, 150);
    EXPECT_LT(KmH(body()), 0.5f);
}

TEST_F(WheelScene, PositiveSteerTurnsRight) {
    Drive(300, 0, 20, 150);
    const Vector3 forward = car.transform().forward();
    // Forward starts along +Z, so an x part of 0.3 means a turn of about 17 degrees to the right.
    EXPECT_GT(forward.x, 0.3f);
    EXPECT_GT(car.transform().position().x, 1.0f);
}

TEST_F(WheelScene, RpmMatchesGroundSpeedOnAStraight) {
    Drive(300, 0, 0, 100);
    const float speed = KmH(body());
    // The tolerance below is 5% of the speed; near standstill it would shrink to almost nothing.
    ASSERT_GT(speed, 10.0f);
    for (const WheelCollider* w : wheels) EXPECT_NEAR(WheelKmH(*w), speed, 0.05f * speed);
}

TEST_F(WheelScene, WorldPoseHangsBelowTheHubAndSpinsWithTheWheel) {
    Vector3 position;
    Quaternion before;
    WheelCollider& w = *wheels[0];
    w.GetWorldPose(position, before);
    EXPECT_LT(position.y, w.transform().position().y);
    // The ground's top is at y = 0, so a wheel resting on it has its centre one radius up.
    EXPECT_NEAR(position.y, RADIUS, 0.02f);
    Drive(300, 0, 0, 20);
    Quaternion after;
    w.GetWorldPose(position, after);
    // Measured against the car's own rotation, so a turn of the whole car does not count as wheel
    // spin.
    EXPECT_GT(Quat::Angle(after, car.transform().rotation()), 1.0f);
}

TEST_F(WheelScene, TriggerPadUnderTheWheelsIsNotGround) {
    // The pad fills y = 0 to 0.4, so the wheels start inside it. Stepping one frame at a time
    // below catches even a single step without ground.
    GameObject& pad = MakeObject("Pad", {0, 0.2f, 0});
    AddBox(pad, {10, 0.4f, 40}, true);
    for (int i = 0; i < 60; ++i) {
        Drive(300, 0, 0, 1);
        for (const WheelCollider* w : wheels) ASSERT_TRUE(w->isGrounded()) << "step " << i;
    }
}

TEST(WheelCollider, WithoutABodyItSaysSoAndDoesNothing) {
    Runtime rt;
    LogCapture log;
    // The capture has to exist already, because the message is expected on adding the component,
    // before any tick. The tick afterwards shows that stepping a wheel without a body does no
    // harm.
    GameObject::Create("Loose").AddComponent<WheelCollider>();
    EXPECT_TRUE(log.Contains("no Rigidbody"));
    Tick(rt);
}

TEST(WheelCollider, SubstepSettingsAreRecorded) {
    Runtime rt;
    auto& w = GameObject::Create("W").AddComponent<WheelCollider>();
    w.ConfigureVehicleSubsteps(5, 12, 15);
    EXPECT_EQ(w.substepSpeedThreshold(), 5.0f);
    EXPECT_EQ(w.substepsBelowThreshold(), 12);
    EXPECT_EQ(w.substepsAboveThreshold(), 15);
}

}  // namespace
}  // namespace ak::test
