/*
 * Drives a simulated bus along a straight road under VarkoBusAI and checks how it reacts to cars
 * ahead, brake zones, walls and red lights. A shared stage adds the AI to the bus and gives it a
 * far route, and each test then places its obstacles before letting time run. The bus starts at
 * rest, so waits for a stop first require speed or distance gained. Results are read from the AI's
 * public state and from the bus's own speed, direction and position.
 */
#include <algorithm>
#include <string>

#include "engine/core/Layers.h"
#include "game/road/TrafficLamp.h"
#include "game/traffic/VarkoBusAI.h"
#include "packages/vehicle/BrakeZone.h"
#include "packages/vehicle/WaypointContainer.h"
#include "tests/game/traffic/AIVehicleStage.h"

namespace ak::test {
namespace {

// The stage's bus driven by a VarkoBusAI along a straight route up the road, looking ahead for
// vehicles on the "Traffic" layer.
class AIBusStage : public AIVehicleStage {
protected:
    // The base stage is constructed first, so the bus already exists when this initialiser adds
    // the AI to it.
    AIBusStage() : ai(bus.gameObject().AddComponent<VarkoBusAI>()) {
        auto& route = GameObject::Create("Route").AddComponent<WaypointContainer>();
        // Both points lie at x 0, so the route runs straight up the road, far beyond the obstacles
        // the tests place.
        for (const float z : {1000.0f, 2000.0f}) MakeObject("Waypoint", {0, 0, z}, &route.transform());
        ai.waypointsContainer = &route;
        ai.vehicleLayer = Layers::MaskOf(GameLayers::TRAFFIC);
        ai.frontLength = BUS_FRONT;
        ai.limitSpeed = true;
        // Tests that need a faster bus must raise this cap themselves.
        ai.maximumSpeed = 40.0f;
    }

    // `z` is the car's centre; it is 4 m long, so its back stands at z - 2.
    GameObject& Car(float z) { return Block({0, 1, z}, {2, 2, 4}, false, GameLayers::TRAFFIC); }
    // A red light's stop zone as the lamps carry it: a tagged trigger on the road before the line.
    GameObject& LampZone(float line) {
        // Centred 0.75 m before the line and 1.5 m deep, the zone ends exactly at the line: for
        // 39.5 it covers z 38 to 39.5.
        GameObject& zone = Block({0, 1.5f, line - 0.75f}, {3.6f, 3, 1.5f}, true, GameLayers::IGNORE_RAYCAST);
        zone.SetTag(VarkoBusAI::LAMP_TAG);
        return zone;
    }
    // Drives until the bus stands (after having moved).
    void UntilStanding(float limit = 60.0f) {
        // Without this first wait the bus, at rest from the start, would count as standing at
        // once. Each wait has its own limit, so the two may together take twice `limit`.
        SecondsUntil([&] { return bus.speed() > 5.0f; }, limit);
        SecondsUntil([&] { return bus.speed() < 0.2f; }, limit);
    }

    VarkoBusAI& ai;
};

TEST_F(AIBusStage, TheLookAheadGrowsWithSpeed) {
    // The length is still zero here because no step has run; the AI works it out while driving.
    EXPECT_FLOAT_EQ(ai.brakeRayLength, 0.0f);
    Seconds(0.02f);
    EXPECT_FLOAT_EQ(ai.brakeRayLength, 2.5f) << "at standstill";
    // The stage's cap of 40 would keep the bus from ever reaching 50.
    ai.maximumSpeed = 60.0f;
    SecondsUntil([&] { return bus.speed() >= 50.0f; }, 120.0f);
    Seconds(0.02f);
    EXPECT_NEAR(ai.brakeRayLength, 32.5f, 0.5f) << "at about 50 km/h";
}

// A car standing ahead, as far beyond the bus's front as `gap` says.
struct AheadCase {
    const char* name;
    float gap;
    bool moves;  // whether the standing bus starts at all
};

class AIBusAhead : public AIBusStage, public ::testing::WithParamInterface<AheadCase> {};

TEST_P(AIBusAhead, AStandingBusStartsOnlyWhenTheLookAheadIsClear) {
    // The 2 m added is half the car's length, so its back is `gap` beyond the front: 2 m falls
    // inside the 2.5 m standstill reach, 4 m outside it.
    Car(Front() + GetParam().gap + 2.0f);
    Seconds(5.0f);
    // The reach grows with speed, so a bus that started may already have halted again behind the
    // car. Having moved over half a metre therefore counts as starting too.
    EXPECT_EQ(bus.speed() > 1.0f || Position().z > 0.5f, GetParam().moves);
}

INSTANTIATE_TEST_SUITE_P(AIVehicles, AIBusAhead,
                         ::testing::Values(AheadCase{"WithinTheStandstillReach", 2.0f, false},
                                           AheadCase{"BeyondIt", 4.0f, true}),
                         [](const ::testing::TestParamInfo<AheadCase>& info) { return std::string(info.param.name); });

TEST_F(AIBusStage, StopsBehindACarAheadAndMovesOnWhenItIsGone) {
    GameObject& car = Car(120.0f);  // its back at 118
    UntilStanding();
    // The long wait gives a wrongly triggered stuck recovery time to show up in the direction
    // checked below.
    Seconds(10.0f);
    EXPECT_TRUE(ai.inBrakeZone);
    // A car ahead is handled through the same fields as a brake zone, here with a target speed of
    // zero.
    EXPECT_EQ(ai.maximumSpeedInBrakeZone, 0.0f);
    EXPECT_LT(Front(), 118.0f) << "behind the car";
    EXPECT_GT(Front(), 118.0f - ai.minRayLength - 1.0f) << "drawn up to it";
    EXPECT_LT(bus.speed(), 0.5f);
    EXPECT_EQ(bus.direction, 1) << "waits behind it; no stuck recovery";
    car.SetActive(false);
    Seconds(0.1f);
    EXPECT_FALSE(ai.inBrakeZone) << "on as soon as the ray is clear";
    Seconds(3.0f);
    EXPECT_GT(bus.speed(), 5.0f);
}

TEST_F(AIBusStage, KeepsToABrakeZoneWhileLookingAhead) {
    // The zone is 300 m long about z 250, so it covers z 100 to 400 and the bus is well inside it
    // at 300. With nothing on the traffic layer ahead, the clear ray must not cancel the zone's
    // limit of 15.
    Block({0, 1, 250}, {20, 4, 300}, true, GameLayers::IGNORE_RAYCAST).AddComponent<BrakeZone>().targetSpeed = 15;
    SecondsUntil([&] { return Position().z > 300.0f; }, 120.0f);
    EXPECT_TRUE(ai.inBrakeZone);
    EXPECT_NEAR(bus.speed(), 15.0f, 2.0f);
}

// Against a wall that is not a vehicle (the look-ahead does not see it), pushing for 12 s.
struct StuckCase {
    const char* name;
    bool lampZone;
    bool canReverse;
    bool reverses;
};

class AIBusStuck : public AIBusStage, public ::testing::WithParamInterface<StuckCase> {};

TEST_P(AIBusStuck, BacksOutOnlyWhenAllowedAndNotAtARedLight) {
    const StuckCase& c = GetParam();
    ai.canReverse = c.canReverse;
    // The wall is 1 m thick, so its near face is at z 39.5, which is also where the lamp zone
    // ends.
    Block({0, 2, 40}, {40, 4, 1});
    if (c.lampZone) LampZone(39.5f);
    // The distance condition keeps the slow start from being taken for being stuck.
    SecondsUntil([&] { return Position().z > 20.0f && bus.speed() < AICarController::STUCK_SPEED; }, 60.0f);
    EXPECT_EQ(ai.inTrafficLamp, c.lampZone);
    const float stuckAt = Position().z;
    float least = stuckAt;
    bool reversed = false;
    for (int i = 0; i < 600; ++i) {
        rt.Tick(STEP);
        // Latched, because the recovery may be over and the bus driving forward again before the
        // loop ends.
        reversed = reversed || bus.direction < 0;
        least = std::min(least, Position().z);
    }
    EXPECT_EQ(reversed, c.reverses);
    if (!c.reverses) {
        // Half a metre is allowed for the bus settling back from the wall.
        EXPECT_GT(least, stuckAt - 0.5f) << "never drives backwards";
    }
}

INSTANTIATE_TEST_SUITE_P(AIVehicles, AIBusStuck,
                         ::testing::Values(StuckCase{"MayReverse", false, true, true},
                                           StuckCase{"MayNotReverse", false, false, false},
                                           StuckCase{"MayReverseButWaitsAtARedLight", true, true, false}),
                         [](const ::testing::TestParamInfo<StuckCase>& info) { return std::string(info.param.name); });

TEST_F(AIBusStage, ALightTurningGreenEndsTheWaitThoughTheZoneSendsNoExit) {
    ai.canReverse = true;
    Block({0, 2, 40}, {40, 4, 1});
    GameObject& zone = LampZone(39.5f);
    SecondsUntil([&] { return Position().z > 20.0f && bus.speed() < AICarController::STUCK_SPEED; }, 60.0f);
    ASSERT_TRUE(ai.inTrafficLamp);
    // Switching the zone off stands for green. The bus is still inside it and gets no exit
    // message, so the AI has to notice by itself that the zone is gone.
    zone.SetActive(false);
    Seconds(0.1f);
    EXPECT_FALSE(ai.inTrafficLamp);
    // The wall still blocks the bus, so once the lamp no longer holds it, recovery is due within
    // the usual stuck time plus one second.
    SecondsUntil([&] { return bus.direction < 0; }, AICarController::STUCK_SECONDS + 1.0f);
    EXPECT_LT(bus.direction, 0) << "stuck recovery again";
}

TEST_F(AIBusStage, ThePlayersRedLightProbeIsNoStopZone) {
    GameObject& player = MakeObject("Player", {0, 0.5f, 60});
    player.AddComponent<Rigidbody>().SetKinematic(true);
    GameObject& probe = MakeObject("RedLightProbe", {0, 0.5f, 0}, &player.transform());
    // The probe carries the same tag as a lamp's zone, so the tag alone must not make the bus
    // wait.
    probe.SetTag(VarkoBusAI::LAMP_TAG);
    AddBox(probe, {3, 2, 3}, true);
    // The probe covers z 58.5 to 61.5, so by now the bus's front has gone right through it.
    SecondsUntil([&] { return Front() > 62.0f; }, 60.0f);
    EXPECT_FALSE(ai.inTrafficLamp);
}

// A lamp of the town: red until toggled, its stop line at z 100 facing up the road.
class AIBusAtALight : public AIBusStage {
protected:
    AIBusAtALight() {
        // Holds back the start of the new components until the constructor ends, so the lamp
        // begins with its collider, stop line and red state already set.
        Runtime::ConstructionScope scope;
        GameObject& light = MakeObject("Light", {0, 0, 100});
        GameObject& zone = MakeObject("StopZone", Vec3::Zero, &light.transform());
        zone.SetTag(VarkoBusAI::LAMP_TAG);
        zone.SetLayer(GameLayers::IGNORE_RAYCAST);
        BoxCollider& box = AddBox(zone, {3.6f, 3, 1.5f}, true);
        // The light stands at z 100, so this offset puts the zone at z 98.5 to 100, just before
        // the line.
        box.SetCenter({0, 1.5f, -0.75f});
        GameObject& line = MakeObject("StopLine", Vec3::Zero, &light.transform());
        lamp = &light.AddComponent<TrafficLamp>();
        lamp->collider = &zone;
        lamp->stopLines.emplace_back(&line);
        lamp->isRed = true;
    }

    TrafficLamp* lamp = nullptr;
};

TEST_F(AIBusAtALight, WaitsAtTheLineWithoutBackingOutAndGoesOnGreen) {
    ai.canReverse = true;
    UntilStanding();
    EXPECT_GT(Front(), 98.0f);
    EXPECT_LT(Front(), 100.0f) << "its front before the line";
    EXPECT_TRUE(ai.inTrafficLamp);
    const float stood = Position().z;
    // Long enough for a stuck recovery to begin if the red light did not hold it back.
    Seconds(20.0f);
    EXPECT_NEAR(Position().z, stood, 0.1f);
    EXPECT_EQ(bus.direction, 1);
    lamp->ToggleLight();
    Seconds(8.0f);
    // At least 10 m past the line, so the bus has really driven on and not just crept over it.
    EXPECT_GT(Front(), 110.0f) << "through on green";
    EXPECT_FALSE(ai.inTrafficLamp);
}

}  // namespace
}  // namespace ak::test
