/*
 * Runs trigger scenes through a whole Runtime and compares the callbacks they cause with an
 * expected list. Each case's script builds objects with Zone, Car and the scene helpers, then
 * ticks; objects given to Listen write journal lines such as 4:Zone:enter:Car, which is frame,
 * receiver, event and other object. The journal outlives a case, so the test clears it before the
 * script runs. The whole vector is compared, so the order of lines within a frame counts as well.
 */
#include <functional>

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace ak::test {
namespace {

// A static trigger zone of size 2 around `x`.
GameObject& Zone(const char* name, float x = 0.0f) {
    // No Rigidbody is added, which is what makes the zone static.
    GameObject& zone = MakeObject(name, {x, 0, 0});
    AddBox(zone, {2, 2, 2}, true);
    Listen(zone);
    return zone;
}

// A kinematic unit box that code moves.
GameObject& Car(float x) {
    GameObject& car = MakeObject("Car", {x, 0, 0});
    AddBody(car, true);
    AddBox(car, {1, 1, 1});
    Listen(car);
    return car;
}

// Ticks once per position, setting x before each step: frame k sees x = from + (k - 1).
void Drive(Runtime& rt, GameObject& car, float from, int steps) {
    for (int i = 0; i < steps; ++i) {
        // The position is set before the tick, so the step senses the new place. Callers pass the
        // object's starting x as from, so the first step leaves it where it was.
        car.transform().SetPosition({from + static_cast<float>(i), 0, 0});
        Tick(rt);
    }
}

struct TriggerCase {
    const char* name;
    std::function<void(Runtime&)> script;
    std::vector<std::string> expected;
};

class TriggerSequence : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerSequence, CallbacksComeInOrder) {
    ContactJournal().clear();
    Runtime rt;
    GetParam().script(rt);
    // Compared while rt is still alive, so nothing its teardown does can reach the journal first.
    EXPECT_EQ(ContactJournal(), GetParam().expected);
}

// Overlap of a unit box with a zone of size 2 needs |x - zone| < 1.5.
const TriggerCase CASES[] = {
    {"EnterStayLeave",
     [](Runtime& rt) {
         Zone("Zone");
         // Frame k has x = k - 5: frame 4 is the first inside at x = -1, and frame 7 the first
         // outside at x = 2. The frames between write nothing, as staying inside is not journalled
         // here.
         Drive(rt, Car(-4), -4, 8);
     },
     {"4:Zone:enter:Car", "4:Car:enter:Zone", "7:Zone:exit:Car", "7:Car:exit:Zone"}},
    {"TwoVolumesExitBeforeEnterInOneStep",
     [](Runtime& rt) {
         Zone("A", 0);
         Zone("B", 3);
         // Frame k has x = k - 4. At frame 6, x = 2 is 2 away from A and 1 away from B, so the car
         // leaves one and enters the other in the same step, and the exit lines come first.
         Drive(rt, Car(-3), -3, 9);
     },
     {"3:A:enter:Car", "3:Car:enter:A", "6:A:exit:Car", "6:Car:exit:A", "6:B:enter:Car", "6:Car:enter:B",
      "9:B:exit:Car", "9:Car:exit:B"}},
    {"TwoVolumesEnteredInOneStepInIdOrder",
     [](Runtime& rt) {
         Zone("Z1");
         Zone("Z2");
         Car(0);
         Tick(rt);
     },
     {"1:Z1:enter:Car", "1:Car:enter:Z1", "1:Z2:enter:Car", "1:Car:enter:Z2"}},
    // The bus's own box and its sensor never sense each other.
    {"ChildVolumeOfKinematicBodyCrossesStaticTrigger",
     [](Runtime& rt) {
         Zone("WP");
         GameObject& bus = MakeObject("Bus", {-3, 0, 0});
         AddBody(bus, true);
         AddBox(bus, {1, 1, 1});
         Listen(bus);
         // The sensor has no body of its own, so its events also go to the bus that carries it.
         // That is why Bus:enter:WP appears twice in frame 3: once for the bus's own box and once
         // for the sensor.
         GameObject& sensor = MakeObject("Sensor", {0, 0, 0}, &bus.transform());
         AddSphere(sensor, 0.5f, true);
         Listen(sensor);
         Drive(rt, bus, -3, 6);
     },
     {"3:WP:enter:Bus", "3:Bus:enter:WP", "3:WP:enter:Sensor", "3:Sensor:enter:WP", "3:Bus:enter:WP",
      "6:WP:exit:Bus", "6:Bus:exit:WP", "6:WP:exit:Sensor", "6:Sensor:exit:WP", "6:Bus:exit:WP"}},
    {"ChildVolumeOfDynamicBodyCrossesStaticTrigger",
     [](Runtime& rt) {
         Zone("WP");
         GameObject& bus = MakeObject("Bus", {-3, 0, 0});
         Rigidbody& rb = AddBody(bus, false);
         Listen(bus);
         GameObject& sensor = MakeObject("Sensor", {0, 0, 0}, &bus.transform());
         AddSphere(sensor, 0.5f, true);
         Listen(sensor);
         // One unit per step, the pace Drive gives. The bus has no collider of its own here, so
         // only the sensor's pair is reported. Frames 3 and 6 fit x = k - 4, the position the body
         // has before step k moves it.
         rb.SetVelocity({1.0f / STEP, 0, 0});
         Tick(rt, 6);
     },
     {"3:WP:enter:Sensor", "3:Sensor:enter:WP", "3:Bus:enter:WP", "6:WP:exit:Sensor", "6:Sensor:exit:WP",
      "6:Bus:exit:WP"}},
    {"DeactivatedInsideLeavesSilentlyAndEntersWhenReactivated",
     [](Runtime& rt) {
         Zone("Zone");
         GameObject& car = Car(0);
         Tick(rt);
         // Frames 2 and 3 pass without an exit line. The pair is forgotten all the same, so frame
         // 4 reports a new enter although nothing moved.
         car.SetActive(false);
         Tick(rt, 2);
         car.SetActive(true);
         Tick(rt);
     },
     {"1:Zone:enter:Car", "1:Car:enter:Zone", "4:Zone:enter:Car", "4:Car:enter:Zone"}},
    {"DisabledColliderInsideLeavesSilentlyAndEntersWhenEnabled",
     [](Runtime& rt) {
         GameObject& zone = Zone("Zone");
         Car(0);
         Tick(rt);
         // Here the zone's side of the pair goes away instead of the car's, with the same result:
         // silence in frame 2, a new enter in frame 3.
         zone.GetComponent<Collider>()->SetEnabled(false);
         Tick(rt);
         zone.GetComponent<Collider>()->SetEnabled(true);
         Tick(rt);
     },
     {"1:Zone:enter:Car", "1:Car:enter:Zone", "3:Zone:enter:Car", "3:Car:enter:Zone"}},
    {"DestroyedInsideLeavesSilently",
     [](Runtime& rt) {
         GameObject& zone = Zone("Zone");
         Zone("Other");
         GameObject& car = Car(0);
         Tick(rt);
         // Other survives the car, yet it gets no exit line either.
         Destroy(car);
         Destroy(zone);
         Tick(rt, 3);
     },
     {"1:Zone:enter:Car", "1:Car:enter:Zone", "1:Other:enter:Car", "1:Car:enter:Other"}},
    {"StaticPairsAreSilent",
     [](Runtime& rt) {
         Zone("Zone");
         Zone("Overlapping", 0.5f);
         GameObject& wall = MakeObject("Wall", {5, 0, 0});
         AddBox(wall, {1, 1, 1});
         Listen(wall);
         Tick(rt);
         // Moves the wall into both zones. None of the three objects has a body, so even a fresh
         // overlap stays silent.
         wall.transform().SetPosition({0, 0, 0});
         Tick(rt, 2);
     },
     {}},
    {"KinematicJumpPastTheVolumeInOneStepIsNotSensed",
     [](Runtime& rt) {
         Zone("Zone");
         GameObject& car = Car(-5);
         Tick(rt);
         // Only the pose at each step is tested, not the path between poses, so going from -5 to 5
         // in one step misses the zone.
         car.transform().SetPosition({5, 0, 0});
         Tick(rt);
     },
     {}},
    {"SphereTriggerIgnoresBoxInItsBoundingBoxCorner",
     [](Runtime& rt) {
         GameObject& ball = MakeObject("Ball", {0, 0, 0});
         AddSphere(ball, 1.0f, true);
         Listen(ball);
         // The box's nearest corner is at (0.75, 0.75), about 1.06 from the centre: outside the
         // sphere of radius 1 but inside its bounding box. This car is not given to Listen, so
         // only Ball's line is expected.
         GameObject& car = MakeObject("Car", {0.85f, 0.85f, 0});
         AddBody(car, true);
         AddBox(car, {0.2f, 0.2f, 0.2f});
         Tick(rt);
         car.transform().SetPosition({0.5f, 0, 0});
         Tick(rt);
     },
     {"2:Ball:enter:Car"}},
    {"IgnoredLayerPairIsSilentUntilAllowedAgain",
     [](Runtime& rt) {
         GameObject& zone = Zone("Zone");
         zone.SetLayer(8);
         GameObject& car = Car(0);
         car.SetLayer(9);
         Physics::IgnoreLayerCollision(8, 9);
         Tick(rt);
         // The two have overlapped since frame 1; allowing the pair again reports that overlap as
         // an enter in frame 2.
         Physics::IgnoreLayerCollision(8, 9, false);
         Tick(rt);
     },
     {"2:Zone:enter:Car", "2:Car:enter:Zone"}},
};

INSTANTIATE_TEST_SUITE_P(Physics, TriggerSequence, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ak::test
