#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "game/infra/GameTypes.h"
#include "game/infra/ObjectPool.h"
#include "game/traffic/AIWheel.h"
#include "game/traffic/SimpleAI.h"
#include "tests/game/traffic/TrafficFleet.h"

namespace ak::test {
namespace {

constexpr float DT = 0.02f;

// A kinematic car at the origin facing +Z, its box 1.8 × 1.4 × 4 on the traffic layer, two
// visible wheels; its waypoint far ahead, so it drives straight on.
struct RaycastCars : TrafficFleet {
    static SimpleAI& Simple(const std::string& name, GameObject* parent = nullptr) {
        Runtime::ConstructionScope scope;
        GameObject& root = parent ? GameObject::Create(name, parent->transform()) : GameObject::Create(name);
        root.SetLayer(GameLayers::TRAFFIC);
        root.AddComponent<Rigidbody>().SetKinematic(true);
        auto& box = root.AddComponent<BoxCollider>();
        box.SetCenter({0, 0.7f, 0});
        box.SetSize({1.8f, 1.4f, 4.0f});
        auto& car = root.AddComponent<SimpleAI>();
        car.obstacleLayer = TRAFFIC_MASK;
        for (const float z : {1.3f, -1.3f}) {
            GameObject& wheel = GameObject::Create("Wheel", root.transform());
            wheel.transform().SetLocalPosition({0.8f, 0.35f, z});
            wheel.AddComponent<AIWheel>().rotation = {1.5f, 0, 0};
        }
        return car;
    }

    Waypoint& Far() { return Node("Far", {0, 0, 10000}); }
};

// ---- the ray fan ----------------------------------------------------------------------------

struct FanCase {
    const char* name;
    Vector3 obstacle;  // the middle of a post 0.6 × 1 × 0.6 m
    bool slows;
};

class Fan : public RaycastCars, public ::testing::WithParamInterface<FanCase> {};

// One frame from 10: a hit closes 2.5 × dt of the gap to 0, a clear fan 0.2 × dt of the gap to
// maxSpeed and lets a held car move again.
TEST_P(Fan, SlowsForWhatTheRaysHit) {
    SimpleAI& car = Simple("Car");
    car.waypoint = &Far();
    Obstacle(GetParam().obstacle);
    car.speed = 10;
    car.canMove = false;
    Frames(1, DT);
    const float expected = GetParam().slows ? 10 - 10 * DT * 2.5f : 10 + 15 * DT * 0.2f;
    EXPECT_NEAR(car.speed, expected, 1e-4f);
    EXPECT_EQ(car.canMove, !GetParam().slows);
}

INSTANTIATE_TEST_SUITE_P(
    SimpleAI, Fan,
    ::testing::Values(FanCase{"Nothing", {30, 0.5f, 0}, false},
                      FanCase{"WideRight", {1.9f, 0.5f, 4.0f}, true},       // +25°, 4.4 m of 5
                      FanCase{"WideLeft", {-1.9f, 0.5f, 4.0f}, true},
                      FanCase{"WideRightBeyondItsLength", {2.3f, 0.5f, 5.0f}, false},  // 5.5 m
                      FanCase{"TightRight", {0.85f, 0.5f, 7.0f}, true},    // +7°, 7 m of 8
                      FanCase{"TightLeft", {-0.85f, 0.5f, 7.0f}, true},
                      FanCase{"TightLeftBeyondItsLength", {-1.1f, 0.5f, 8.6f}, false},
                      // Straight ahead lies between the rays: a thin post 6 m ahead is missed.
                      FanCase{"AThinPostDeadAheadSlipsBetween", {0, 0.5f, 6.0f}, false},
                      // The rays run 0.5 m above the car's origin: a post from 0.55 m up or
                      // one up to 0.45 m is not seen.
                      FanCase{"AboveTheRays", {1.9f, 1.05f, 4.0f}, false},
                      FanCase{"BelowTheRays", {1.9f, -0.05f, 4.0f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- speed and movement ---------------------------------------------------------------------

// Free road: speed follows 25 (1 - e^(-t/5)); a car appearing 4 m ahead then brings it down
// with a time constant of 0.4 s. It moves 0.5 × speed units a second, along its heading.
TEST_F(RaycastCars, SpeedsUpOverFiveSecondsAndStopsWithinHalfASecond) {
    SimpleAI& car = Simple("Car");
    car.waypoint = &Far();
    Seconds(5, DT);
    EXPECT_NEAR(car.speed, 25 * (1 - std::exp(-1.0f)), 0.2f);
    const float z = car.transform().position().z;
    Frames(1, DT);
    EXPECT_NEAR(car.transform().position().z - z, car.speed * 0.5f * DT, 0.01f);
    EXPECT_NEAR(car.transform().position().x, 0, 1e-4f);
    const float before = car.speed;
    Obstacle(car.transform().position() + Vector3{0, 0.5f, 6.5f}, {3, 1, 0.6f});
    Seconds(0.4f, DT);
    EXPECT_NEAR(car.speed, before * std::exp(-1.0f), 0.3f);
}

// A long frame at full speed would move 2.5 units; the move is capped at the point one unit ahead.
TEST_F(RaycastCars, MovesAtMostOneUnitAFrame) {
    SimpleAI& car = Simple("Car");
    car.waypoint = &Far();
    car.speed = 25;
    Frames(1, 0.2f);
    EXPECT_NEAR(car.transform().position().z, 1.0f, 1e-4f);
}

// Turning is capped at angularSpeed; a waypoint reached hands over its own turning rate and its
// successor; a dead end hands the car back to the pool, which destroys a car it never handed out.
TEST_F(RaycastCars, TurnsAtItsRateAndFollowsTheWaypoints) {
    SimpleAI& car = Simple("Car");
    Waypoint& right = Node("Right", {100, 0, 0});
    car.waypoint = &right;
    car.angularSpeed = 10;
    car.speed = 10;
    car.maxSpeed = 10;
    Frames(50, DT);
    EXPECT_NEAR(car.transform().eulerAngles().y, 10.0f, 0.05f);

    Waypoint& first = Node("First", {0, 0, 3});
    Waypoint& second = Node("Second", {0, 0, 50});
    first.targetAngularSpeed = 33;
    first.nextTargets.emplace_back(&second);
    car.transform().SetPositionAndRotation(Vec3::Zero, Quat::Identity);
    car.waypoint = &first;
    Frames(1, DT);
    EXPECT_EQ(car.waypoint.Get(), &second);
    EXPECT_FLOAT_EQ(car.angularSpeed, 33);
    Frames(1, DT);  // 3 m from the dead end
    ASSERT_EQ(car.waypoint.Get(), &second);
    car.transform().SetPosition({0, 0, 47});
    const Ref<SimpleAI> ref(&car);
    Frames(1, DT);
    EXPECT_EQ(ref.Get(), nullptr);
}

// ---- hit by the bus --------------------------------------------------------------------------

struct HitCase {
    const char* name;
    const char* tag;
    bool stops;
};

class Hit : public RaycastCars, public ::testing::WithParamInterface<HitCase> {};

// A box rams the car from behind, out of its rays' reach. The bus's hit holds it for good
// (until its removal), whatever the road ahead says; any other vehicle's does not.
TEST_P(Hit, FromBehind) {
    SimpleAI& car = Simple("Car");
    car.waypoint = &Far();
    car.speed = 4;
    car.maxSpeed = 4;
    GameObject& rammer = Obstacle({0, 0.7f, -6}, {1.8f, 1.0f, 2.0f});
    rammer.SetTag(GetParam().tag);
    auto& body = rammer.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 20});
    Seconds(1, DT);
    EXPECT_EQ(car.isDamage, GetParam().stops);
    const float z = car.transform().position().z;
    Seconds(5, DT);
    EXPECT_EQ(car.isDamage, GetParam().stops);
    EXPECT_EQ(car.transform().position().z == z, GetParam().stops) << car.transform().position().z;
    EXPECT_TRUE(car.canMove);  // the fan is clear: its wheels would still spin
}

INSTANTIATE_TEST_SUITE_P(SimpleAI, Hit,
                         ::testing::Values(HitCase{"ThePlayersBus", "Player", true},
                                           HitCase{"AnotherCar", "Bus", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- removal and the pool -------------------------------------------------------------------

struct LifeCase {
    const char* name;
    bool deadEnd;  // the first life ends at a dead end, 2.5 s in; else the bus rams the car
    int countAfterFirst;
};

class Life : public RaycastCars, public ::testing::WithParamInterface<LifeCase> {};

// A pooled car goes back to the pool 20 s after it was enabled, whatever it is doing (here
// standing where the bus hit it), lowering the manager's count by one; at a dead end it goes
// back at once and leaves the count alone, also once its 20 s have passed in the pool. Reused, it
// lives its full 20 s again, undamaged.
TEST_P(Life, BackToThePoolAndASecondLife) {
    Manager(3);
    manager->spawnedAI = 5;
    GameObject& shelf = Runtime::Current().CreateDetachedObject("Shelf");
    SimpleAI& original = Simple("Template", &shelf);
    ObjectPool::CreatePool(original);
    Waypoint& end = Node("End", {0, 0, 30});
    Waypoint& far = Far();

    SimpleAI& car = ObjectPool::Spawn(original);
    car.waypoint = GetParam().deadEnd ? &end : &far;
    car.speed = 20;
    car.maxSpeed = 20;
    if (!GetParam().deadEnd) {
        GameObject& bus = Obstacle({0, 0.7f, -6}, {1.8f, 1.0f, 2.0f});
        bus.SetTag("Player");
        auto& body = bus.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetVelocity({0, 0, 30});
    }
    float life = 0;
    while (car.gameObject().activeInHierarchy() && life < 30) {
        Frames(1, DT);
        life += DT;
    }
    EXPECT_NEAR(life, GetParam().deadEnd ? 2.5f : 20.0f, 0.1f);
    EXPECT_EQ(car.isDamage, !GetParam().deadEnd);
    Seconds(21 - life, DT);  // parked past the first life's 20 s
    EXPECT_EQ(ObjectPool::Count(original), 1);
    EXPECT_EQ(manager->spawnedAI, GetParam().countAfterFirst);

    SimpleAI& again = ObjectPool::Spawn(original);
    ASSERT_EQ(&again, &car);
    EXPECT_FALSE(again.isDamage);
    again.transform().SetPositionAndRotation({50, 0, 0}, Quat::Identity);
    again.waypoint = &far;
    Seconds(19.9f, DT);
    EXPECT_TRUE(again.gameObject().activeInHierarchy());
    Seconds(0.2f, DT);
    EXPECT_FALSE(again.gameObject().activeInHierarchy());
    EXPECT_EQ(manager->spawnedAI, GetParam().countAfterFirst - 1);
}

INSTANTIATE_TEST_SUITE_P(SimpleAI, Life,
                         ::testing::Values(LifeCase{"AfterTwentySecondsWhateverItDoes", false, 4},
                                           LifeCase{"AtADeadEnd", true, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- wheels ---------------------------------------------------------------------------------

struct SpinCase {
    const char* name;
    float dt;
    bool canMove;
    float degreesAFrame;
};

class Spin : public RaycastCars, public ::testing::WithParamInterface<SpinCase> {};

// rotation × speed degrees every frame, whatever the frame's length; none while the car is held.
TEST_P(Spin, WheelsTurnPerFrame) {
    SimpleAI& car = Simple("Car");
    car.waypoint = &Far();
    car.speed = 10;
    car.maxSpeed = 10;
    Obstacle({30, 0.5f, 0});
    Frames(1, GetParam().dt);
    car.canMove = GetParam().canMove;
    const AIWheel* wheel = car.gameObject().GetComponentInChildren<AIWheel>();
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(wheel->ai.Get(), &car);
    const Quaternion before = wheel->transform().localRotation();
    Frames(1, GetParam().dt);
    EXPECT_NEAR(Quat::Angle(before, wheel->transform().localRotation()), GetParam().degreesAFrame, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(SimpleAI, Spin,
                         ::testing::Values(SpinCase{"At50Hz", 0.02f, true, 15},
                                           SpinCase{"At25HzTheSame", 0.04f, true, 15},
                                           SpinCase{"HeldStill", 0.02f, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The street's templates: driving forward, the top of every wheel turns forward, as a wheel that
// rolls along the road does, and at about its true rate at 50 frames a second.
TEST_F(RaycastCars, TemplateWheelsRollForward) {
    RegisterGameTypes();
    for (const char* name : {"Traffic/RaycastSedan", "Traffic/RaycastHatchback", "Traffic/RaycastPickup"}) {
        GameObject* shelfed = SceneManager::templates().Find(name);
        ASSERT_NE(shelfed, nullptr) << name;
        auto* original = shelfed->GetComponent<SimpleAI>();
        ASSERT_NE(original, nullptr) << name;
        SimpleAI& car = ObjectPool::Spawn(*original);
        car.waypoint = &Far();
        car.speed = 10;
        car.maxSpeed = 10;
        Frames(1, DT);
        for (const AIWheel* wheel : car.gameObject().GetComponentsInChildren<AIWheel>()) {
            const Quaternion before = wheel->transform().rotation();
            Frames(1, DT);
            const Vector3 top = before * Vec3::Up;
            const Vector3 now = wheel->transform().rotation() * Vec3::Up;
            EXPECT_GT(now.z, top.z) << name;
            // 10 speed = 5 m/s on a 0.35 m wheel: 818 degrees a second, 16.4 a frame.
            EXPECT_NEAR(Quat::Angle(before, wheel->transform().rotation()), 16.4f, 2.0f) << name;
        }
        ObjectPool::Recycle(car);
    }
}

}  // namespace
}  // namespace ak::test
