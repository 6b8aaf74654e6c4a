/*
 * Puts a 12 t bus through whole drives and checks speeds, gears, stopping times and positions.
 * Tests hold keys or set the controller's fields, let simulated time pass with Seconds or
 * SecondsUntil, and read the outcome. SecondsUntil evaluates its condition before each tick, so
 * several tests use the condition as a probe that samples every step. Player input counts only
 * while canControl is set, so tests that write brakeInput clear that flag first.
 */
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/WheelCollider.h"
#include "tests/packages/vehicle/BusStage.h"

namespace ak::test {
namespace {

class Bus : public BusStage {
protected:
    // The first second lets the bus settle on its suspension, so that movement stays out of the
    // measurements.
    Bus() { Seconds(1.0f); }
};

TEST_F(Bus, FullThrottleReaches50KmhIn10To25SecondsShiftingUpAndTopsOutNear100) {
    Hold(KeyCode::UpArrow);
    int highestGear = 0;
    bool downshifted = false;
    const float to50 = SecondsUntil([&] {
        // Compared before highestGear is raised, so the current gear is held against the earlier
        // steps. Gears count from 0, so a highest gear of 2 means at least two shifts up.
        downshifted |= bus.currentGear() < highestGear;
        highestGear = std::max(highestGear, bus.currentGear());
        return bus.speed() >= 50.0f;
    }, 60.0f);
    EXPECT_GE(to50, 10.0f);
    EXPECT_LE(to50, 25.0f);
    EXPECT_GE(highestGear, 2);
    EXPECT_FALSE(downshifted);

    float top = 0.0f;
    // Returning false makes the run last its full 90 s. At 101 km/h, about 28 m/s, that is some
    // 2.5 km, well within a road that ends at z = 5800.
    SecondsUntil([&] {
        top = std::max(top, bus.speed());
        return false;
    }, 90.0f);
    EXPECT_GT(top, 90.0f);
    EXPECT_LT(top, 101.0f);
    EXPECT_GT(bus.engineRPM(), bus.minEngineRPM);
}

TEST_F(Bus, GearsComeDownAsTheBusSlows) {
    Hold(KeyCode::UpArrow);
    SecondsUntil([&] { return bus.speed() >= 60.0f; }, 60.0f);
    const int cruising = bus.currentGear();
    Let(KeyCode::UpArrow);
    Hold(KeyCode::DownArrow);
    SecondsUntil([&] { return bus.speed() < 1.0f; }, 30.0f);
    Seconds(2.0f);
    EXPECT_GE(cruising, 2);
    EXPECT_EQ(bus.currentGear(), 0);
}

TEST_F(Bus, BrakeInputOneStopsTheBus) {
    Hold(KeyCode::UpArrow);
    SecondsUntil([&] { return bus.speed() >= 40.0f; }, 60.0f);
    // The up arrow is still held, so clearing the flag is what keeps the throttle out and leaves
    // brakeInput as written. Stopping from 40 km/h, 11.1 m/s, in under 5 s takes more than 2.2
    // m/s² on average.
    bus.canControl = false;
    bus.brakeInput = 1.0f;
    const float stopping = SecondsUntil([&] { return bus.speed() < 0.1f; }, 20.0f);
    EXPECT_LT(stopping, 5.0f);
    const float z = Position().z;
    Seconds(3.0f);
    EXPECT_NEAR(Position().z, z, 0.05f);
}

TEST_F(Bus, PlayerBrakingStopsTheBus) {
    Hold(KeyCode::UpArrow);
    SecondsUntil([&] { return bus.speed() >= 30.0f; }, 60.0f);
    Let(KeyCode::UpArrow);
    Hold(KeyCode::DownArrow);
    // A bus that never stops makes SecondsUntil return about 20, its limit, which fails the
    // comparison.
    EXPECT_LT(SecondsUntil([&] { return bus.speed() < 0.1f; }, 20.0f), 5.0f);
}

// One way to lose drive, and how to undo it. Plain function pointers are enough because the
// lambdas passed in capture nothing.
struct PowerLoss {
    const char* name;
    void (*apply)(VehicleController&);
    void (*restore)(VehicleController&);
};

class BusWithoutPower : public Bus, public ::testing::WithParamInterface<PowerLoss> {};

TEST_P(BusWithoutPower, GainsNoSpeedFromTheThrottle) {
    Hold(KeyCode::UpArrow);
    GetParam().apply(bus);
    Seconds(3.0f);
    EXPECT_LT(bus.speed(), 0.5f) << "from rest";

    GetParam().restore(bus);
    // With the engine off, restoring only begins a start, so the six seconds have to cover that
    // start and still bring the bus above 10 km/h.
    Seconds(6.0f);
    ASSERT_GT(bus.speed(), 10.0f);
    GetParam().apply(bus);
    // One tick lets the loss take effect before the first speed is stored; from then on each step
    // is compared with the one before, with 0.01 allowed for jitter.
    rt.Tick(STEP);
    float last = bus.speed();
    bool gained = false;
    SecondsUntil([&] {
        gained |= bus.speed() > last + 0.01f;
        last = bus.speed();
        return false;
    }, 5.0f);
    EXPECT_FALSE(gained) << "while rolling";
}

INSTANTIATE_TEST_SUITE_P(
    Vehicle, BusWithoutPower,
    ::testing::Values(PowerLoss{"PowerCut", [](VehicleController& b) { b.cutGas = true; },
                                [](VehicleController& b) { b.cutGas = false; }},
                      PowerLoss{"EngineOff", [](VehicleController& b) { b.KillEngine(); },
                                [](VehicleController& b) { b.TogglePower(); }}),
    [](const ::testing::TestParamInfo<PowerLoss>& info) { return std::string(info.param.name); });

TEST_F(Bus, AClearedControlFlagIgnoresThePlayer) {
    bus.canControl = false;
    Hold(KeyCode::UpArrow);
    Hold(KeyCode::RightArrow);
    Hold(KeyCode::R);
    // Keys and on-screen inputs are set together, so neither route may get through. They stay set,
    // so giving control back is by itself enough to make the bus drive and steer.
    bus.onScreen = {1.0f, 0.0f, 1.0f};
    Seconds(5.0f);
    EXPECT_LT(bus.speed(), 0.5f);
    EXPECT_EQ(bus.steerInput, 0.0f);
    EXPECT_EQ(bus.direction, 1);

    bus.canControl = true;
    Seconds(5.0f);
    EXPECT_GT(bus.speed(), 10.0f);
    EXPECT_GT(bus.steerInput, 0.9f);
}

TEST_F(Bus, ReverseDrivesBackwardsWithAPositiveSpeed) {
    Hold(KeyCode::R);
    rt.Tick(STEP);
    Let(KeyCode::R);
    EXPECT_EQ(bus.direction, -1);
    Hold(KeyCode::UpArrow);
    float lowest = 0.0f;
    SecondsUntil([&] {
        lowest = std::min(lowest, bus.speed());
        return false;
    }, 15.0f);
    EXPECT_GE(lowest, 0.0f);
    EXPECT_GT(bus.speed(), 10.0f);
    EXPECT_LE(bus.speed(), bus.maxReverseSpeed + 0.5f);
    // The speed carries no sign, so only the position proves that the bus went backwards.
    EXPECT_LT(Position().z, -10.0f);
    EXPECT_EQ(bus.currentGear(), 0);
    EXPECT_EQ(bus.direction, -1);
}

TEST_F(Bus, TakingControlAwayWhileReversingStopsTheDrive) {
    bus.ToggleDirection();
    Hold(KeyCode::UpArrow);
    Seconds(4.0f);
    ASSERT_GT(bus.speed(), 5.0f);
    // The throttle key stays down, so the bus has to stop although the player still asks for
    // drive.
    bus.canControl = false;
    Seconds(3.0f);
    EXPECT_LT(bus.speed(), 0.5f);
}

TEST_F(Bus, TheEngineIsStartingOnlyDuringItsStart) {
    bus.TogglePower();
    EXPECT_FALSE(bus.engineRunning());
    bus.TogglePower();
    EXPECT_TRUE(bus.engineStarting());
    EXPECT_FALSE(bus.engineRunning());
    bus.TogglePower();  // ignored while starting
    // The waits end 0.1 s before and 0.1 s after the start is due to finish, which brackets the
    // moment. Had the third toggle counted, engineStarting would already be false here.
    Seconds(bus.engineStartDuration - 0.1f);
    EXPECT_TRUE(bus.engineStarting());
    EXPECT_FALSE(bus.engineRunning());
    Seconds(0.2f);
    EXPECT_FALSE(bus.engineStarting());
    EXPECT_TRUE(bus.engineRunning());
    EXPECT_NEAR(bus.engineRPM(), bus.minEngineRPM, 1.0f);
}

TEST_F(Bus, SteeringRightTurnsRight) {
    Hold(KeyCode::UpArrow);
    Hold(KeyCode::RightArrow);
    Seconds(4.0f);
    // The bus sets off facing +z, so forward.x is the sine of its heading: 0.3 is about 17 degrees
    // to the right.
    EXPECT_GT(bus.transform().forward().x, 0.3f);
    ASSERT_NE(bus.frontLeftWheel(), nullptr);
    // MakeBus names all four hubs alike, so the local position has to show which one was taken: x
    // below 0 and z above 0, as at (-1.05, 0.5, 3.8).
    EXPECT_LT(bus.frontLeftWheel()->transform().localPosition().x, 0.0f);
    EXPECT_GT(bus.frontLeftWheel()->transform().localPosition().z, 0.0f);
}

class BusOnASlope : public BusStage {
protected:
    // The brake is set before the first tick, so the bus cannot roll away while it settles on the
    // 8 degree slope.
    BusOnASlope() : BusStage(8.0f) {
        bus.canControl = false;
        bus.cutGas = true;
        bus.brakeInput = 1.0f;
        Seconds(1.0f);
    }
};

TEST_F(BusOnASlope, BrakeInputOneHoldsItInEitherGear) {
    for (const int direction : {1, -1}) {
        bus.direction = direction;
        Seconds(1.0f);
        const Vector3 held = Position();
        Seconds(10.0f);
        EXPECT_LT(Vec3::Distance(Position(), held), 0.05f) << "direction " << direction;
    }
    // cutGas is still set, so the speed gained comes from the slope and not from the engine.
    bus.brakeInput = 0.0f;
    Seconds(3.0f);
    EXPECT_GT(bus.speed(), 3.0f) << "released, it rolls down";
}

// Both messages are expected after one tick, so a missing body must not keep the wheels from being
// checked.
TEST(VehicleController, WithoutABodyItSaysSo) {
    Runtime rt;
    LogCapture log;
    GameObject::Create("Cart").AddComponent<VehicleController>();
    rt.Tick(STEP);
    EXPECT_TRUE(log.Contains("'Cart': no Rigidbody"));
    EXPECT_TRUE(log.Contains("'Cart': no WheelCollider"));
}

}  // namespace
}  // namespace ak::test
