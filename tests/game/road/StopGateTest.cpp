#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameManager.h"
#include "game/infra/GameLayers.h"
#include "game/road/StopGate.h"
#include "game/road/StopLines.h"
#include "game/road/TollGate.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

// One lane along +z with its barrier at the origin: the pivot 1 m up, the approach ray 5 m back,
// ray 1 down at 45 degrees beyond the barrier, ray 2 straight down. Vehicles are plain boxes on
// the traffic layer, placed by the test: a car (1.6 m tall, so the pivot is inside it when it is
// under the barrier) and a low trailer (0.5 m, which ray 2 sees under the barrier).
template <typename Gate>
struct Lane : GameFixture {
    Gate* gate = nullptr;
    GameObject* barrier = nullptr;

    Lane() {
        GameLayers::Name();
        Runtime::ConstructionScope scope;
        GameObject& root = GameObject::Create("Gate");
        gate = &root.AddComponent<Gate>();
        GameObject& pivot = GameObject::Create("Pivot", root.transform());
        pivot.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        barrier = &GameObject::Create("Barrier", root.transform());
        barrier->transform().SetLocalPosition({0.0f, 0.9f, 0.0f});
        gate->pivot = &pivot;
        gate->gate = barrier;
        gate->vehicleLayers = Layers::MaskOf(GameLayers::PLAYER) | Layers::MaskOf(GameLayers::TRAFFIC);
    }

    // A box on the traffic layer whose middle is `z` along the lane.
    GameObject& Vehicle(float z, float height = 1.6f, float length = 4.0f) {
        GameObject& car = GameObject::Create("Car");
        car.SetLayer(GameLayers::TRAFFIC);
        auto& box = car.AddComponent<BoxCollider>();
        box.SetSize({1.8f, height, length});
        box.SetCenter({0.0f, height * 0.5f + 0.2f, 0.0f});
        car.transform().SetPosition({0.0f, 0.0f, z});
        return car;
    }

    float BarrierHeight() const { return barrier->transform().position().y; }

    // Steps until the gate opens; the seconds it took (or more than `bound`).
    float SecondsUntilOpen(float bound) {
        float t = 0.0f;
        while (!gate->isOpen && t <= bound) {
            Frames(1);
            t += 0.02f;
        }
        return t;
    }

    // Opens through the real path: a car in the approach ray, then gone before the opening.
    void OpenForACar() {
        GameObject& car = Vehicle(-4.0f);
        Frames(1);
        car.SetActive(false);
        ASSERT_LE(SecondsUntilOpen(5.1f), 5.1f);
    }
};

struct StopGateLane : Lane<StopGate>, ::testing::Test {};

// A car drawn up to the closed barrier: the gate waits 3 to 5 seconds, a different time from one
// car to the next, and the barrier rises 5 units. While it waits it looks at nothing: the car
// rolling on under the barrier changes nothing.
TEST_F(StopGateLane, ACarAtTheClosedBarrierOpensItAfterThreeToFiveSeconds) {
    Random::InitState(11u);
    Frames(1);
    const float closed = BarrierHeight();
    std::vector<float> waits;
    for (int car = 0; car < 6; ++car) {
        GameObject& c = Vehicle(-4.0f);
        Frames(1);
        EXPECT_TRUE(gate->isProcess) << "car " << car;
        c.transform().SetPosition({0.0f, 0.0f, 0.5f});  // under the barrier while it waits
        const float wait = SecondsUntilOpen(6.0f);
        waits.push_back(wait);
        EXPECT_GE(wait, 3.0f - 0.03f) << "car " << car;
        EXPECT_LE(wait, 5.0f + 0.03f) << "car " << car;
        EXPECT_FLOAT_EQ(BarrierHeight(), closed + StopGate::OPEN_RISE);
        c.transform().SetPosition({0.0f, 0.0f, 2.5f});  // its rear just beyond: ray 1 alone sees it
        Frames(1);
        EXPECT_FALSE(gate->isOpen) << "car " << car << " has driven through";
        EXPECT_FLOAT_EQ(BarrierHeight(), closed);
        c.SetActive(false);
    }
    EXPECT_GT(*std::max_element(waits.begin(), waits.end()) - *std::min_element(waits.begin(), waits.end()), 0.3f);
}

// Where a waiting vehicle opens the closed barrier: anywhere across its lane, up to and under
// the barrier, and not from the next lane or from beyond.
struct ApproachCase {
    const char* name;
    float x;  // the vehicle's middle off the lane's middle
    float z;  // and along the lane
    bool opens;
};

class StopGateApproach : public Lane<StopGate>, public ::testing::TestWithParam<ApproachCase> {};

TEST_P(StopGateApproach, OpensForAVehicleWaitingAnywhereInItsLane) {
    const ApproachCase& c = GetParam();
    Frames(1);
    GameObject& car = Vehicle(c.z);
    car.transform().SetPosition({c.x, 0.0f, c.z});
    Frames(1);
    EXPECT_EQ(gate->isProcess, c.opens);
}

INSTANTIATE_TEST_SUITE_P(Rays, StopGateApproach,
                         ::testing::Values(ApproachCase{"OnTheLanesMiddle", 0.0f, -4.0f, true},
                                           ApproachCase{"AMetreAndAHalfToTheRight", 1.5f, -4.0f, true},
                                           ApproachCase{"TwoMetresToTheLeftBetweenTheLanes", -2.0f, -4.0f, true},
                                           ApproachCase{"InTheNextLane", 4.0f, -4.0f, false},
                                           // Its front past the pivot, which is inside it.
                                           ApproachCase{"StoppedUnderTheBarrier", 0.0f, -0.5f, true},
                                           // The side ray's start inside it, the middle's beside it.
                                           ApproachCase{"StoppedUnderTheBarrierOffTheMiddle", 1.6f, -0.5f, true},
                                           // The one it has just closed behind.
                                           ApproachCase{"JustThroughUnderTheBarrier", 0.0f, 0.5f, false},
                                           ApproachCase{"BeyondTheBarrier", 0.0f, 4.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A queue reaching back beyond the barrier: the car standing there as it rises does not close
// it, the one that drives through does.
TEST_F(StopGateLane, ACarStandingBeyondAsTheBarrierRisesDoesNotCloseIt) {
    Frames(1);
    Vehicle(2.5f);  // its rear half a metre beyond, in ray 1
    GameObject& waiting = Vehicle(-4.0f);
    Frames(1);
    ASSERT_TRUE(gate->isProcess);
    ASSERT_LE(SecondsUntilOpen(5.1f), 5.1f);
    Frames(3);
    EXPECT_TRUE(gate->isOpen) << "the queue beyond stands where it stood";
    waiting.transform().SetPosition({0.0f, 0.0f, 2.2f});  // through, just behind the queue
    Frames(1);
    EXPECT_FALSE(gate->isOpen);
}

// What the two departure rays see of an open barrier: each place a vehicle can stand.
struct DepartureCase {
    const char* name;
    float z;       // the vehicle's middle along the lane (none when NAN)
    float height;  // its height
    bool closes;
    float x = 0.0f;    // its middle off the lane's middle
    float yaw = 0.0f;  // its heading off the lane's, degrees
};

class StopGateDeparture : public Lane<StopGate>, public ::testing::TestWithParam<DepartureCase> {};

TEST_P(StopGateDeparture, ClosesOnlyForAVehicleBeyondTheBarrierAndNoLongerUnderIt) {
    const DepartureCase& c = GetParam();
    OpenForACar();
    if (!std::isnan(c.z)) {
        GameObject& car = Vehicle(c.z, c.height);
        car.transform().SetPosition({c.x, 0.0f, c.z});
        car.transform().SetRotation(Quat::Euler(0.0f, c.yaw, 0.0f));
    }
    Frames(3);
    EXPECT_EQ(gate->isOpen, !c.closes);
}

INSTANTIATE_TEST_SUITE_P(
    Rays, StopGateDeparture,
    ::testing::Values(DepartureCase{"NothingThere", NAN, 1.6f, false},
                      DepartureCase{"JustBeyondTheBarrier", 2.5f, 1.6f, true},
                      // Ray 2 sees it too: it is still under the barrier.
                      DepartureCase{"LowTrailerUnderTheBarrier", 1.5f, 0.5f, false},
                      // The pivot inside its body: neither ray sees it.
                      DepartureCase{"CarStoppedUnderTheBarrier", 0.0f, 1.6f, false},
                      DepartureCase{"StillInFrontOfTheBarrier", -4.0f, 1.6f, false},
                      // Waiting, a little past the barrier and off the lane's middle: ray 1 alone
                      // meets its front corner, 0.3 to 0.7 m beyond.
                      DepartureCase{"WaitingWithItsCornerPastTheBarrier", -0.9f, 1.6f, false, -1.4f, 20.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Closed, and while the opening is pending, the barrier's line on the ground is a stop line;
// open, it is none.
TEST_F(StopGateLane, IsAStopLineUntilItHasOpened) {
    Frames(1);
    ASSERT_EQ(StopLines::Now().size(), 1u);
    EXPECT_LT(glm::length(StopLines::Now()[0].point - Vector3(0.0f, 0.0f, 0.0f)), 1e-4f) << "under the pivot, on the ground";
    GameObject& car = Vehicle(-4.0f);
    Frames(1);
    ASSERT_TRUE(gate->isProcess);
    EXPECT_EQ(StopLines::Now().size(), 1u) << "pending";
    car.SetActive(false);
    SecondsUntilOpen(5.1f);
    EXPECT_TRUE(StopLines::Now().empty());
    gate->gameObject().SetActive(false);
    gate->CloseGate();
    EXPECT_TRUE(StopLines::Now().empty()) << "a disabled gate stops nobody";
}

// A toll gate for traffic: the same wait, no toll, and the arm plays its animation forwards to
// open and backwards from its end to close.
struct TollGateLane : Lane<TollGate>, ::testing::Test {
    Animator* arm = nullptr;
    TollGateLane() {
        Runtime::ConstructionScope scope;
        GameObject& a = GameObject::Create("Arm", gate->transform());
        auto& state = a.AddComponent<AnimatorState>();
        state.stateName = "Gate";
        state.length = 2.0f;
        state.speedParameter = "multiplier";
        arm = &a.AddComponent<Animator>();
        gate->plang = arm;
    }
};

TEST_F(TollGateLane, OpensForTrafficLikeAStopGateAndSwingsItsArm) {
    Random::InitState(3u);
    int tolls = 0;
    const EventToken asked = GameManager::OnTollPaymentStart.Add([&] { ++tolls; });
    GameObject& car = Vehicle(-4.0f);
    Frames(1);
    const float wait = SecondsUntilOpen(6.0f);
    EXPECT_GE(wait, 3.0f - 0.03f);
    EXPECT_LE(wait, 5.0f + 0.03f);
    EXPECT_EQ(arm->GetCurrentAnimatorStateInfo(0).name, "Gate");
    EXPECT_FLOAT_EQ(arm->GetFloat("multiplier"), 1.0f);
    EXPECT_NEAR(arm->GetCurrentAnimatorStateInfo(0).normalizedTime, TollGate::OPEN_FROM, 0.05f);
    car.transform().SetPosition({0.0f, 0.0f, 2.5f});
    Frames(1);
    EXPECT_FALSE(gate->isOpen);
    EXPECT_FLOAT_EQ(arm->GetFloat("multiplier"), -1.0f);
    EXPECT_NEAR(arm->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 0.05f);
    Seconds(2.5f);
    EXPECT_NEAR(arm->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-4f) << "back down";
    EXPECT_EQ(tolls, 0) << "traffic pays no toll";
    GameManager::OnTollPaymentStart.Remove(asked);
}

}  // namespace
}  // namespace ak::test
