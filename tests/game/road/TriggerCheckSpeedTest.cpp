#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "game/core/BusElementAssistant.h"
#include "game/infra/GameTypes.h"
#include "game/road/TriggerCheckSpeed.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

// A stretch of the road, from `start` metres on.
struct Span {
    float start;
    float length;
};

// The bus of the fixture scene drives up the road into a stop zone across it.
struct StopZone : GameFixture, ::testing::Test {

    VehicleController* vehicle = nullptr;
    TriggerCheckSpeed* zone = nullptr;
    std::vector<int> stops;   // frames of OnBusStop
    std::vector<int> drives;  // frames of OnBusDrive
    int enteredAt = -1;
    int leftAt = -1;

    // A zone over `spans` of the road, polled every `iteration` seconds, first gear counting as
    // stopped.
    void Build(std::initializer_list<Span> spans, float iteration) {
        RegisterGameTypes();
        ASSERT_NE(SceneManager::LoadScene("WaypointRoad"), nullptr);
        vehicle = BusElementAssistant::Vehicle();
        ASSERT_NE(vehicle, nullptr);
        vehicle->aiController = true;
        GameObject& o = GameObject::Create("Halte");
        o.transform().SetPosition({0, 1, 0});
        for (const Span& span : spans) {
            auto& box = o.AddComponent<BoxCollider>();
            box.SetTrigger(true);
            box.SetCenter({0, 0, span.start + span.length / 2});
            box.SetSize({20, 4, span.length});
        }
        zone = &o.AddComponent<TriggerCheckSpeed>();
        zone->checkIteration = iteration;
        zone->OnBusStop.AddListener([this] { stops.push_back(Time::FrameCount()); });
        zone->OnBusDrive.AddListener([this] { drives.push_back(Time::FrameCount()); });
    }
    // One frame of a driver holding `kmh` (0 brakes hard).
    void Hold(float kmh) {
        const float error = kmh - vehicle->speed();
        vehicle->gasInput = std::clamp(error * 0.3f, 0.0f, 1.0f);
        vehicle->brakeInput = kmh > 0.0f ? std::clamp(-error * 0.3f, 0.0f, 1.0f) : 1.0f;
        const bool wasInside = zone->isInside;
        rt.Tick(0.02f);
        if (zone->isInside && !wasInside) enteredAt = Time::FrameCount();
        if (!zone->isInside && wasInside) leftAt = Time::FrameCount();
    }
    // Holds `kmh` until the bus is inside the zone (again).
    void DriveIn(float kmh) {
        enteredAt = -1;
        for (int i = 0; i < 50 * 120 && enteredAt < 0; ++i) Hold(kmh);
        ASSERT_GE(enteredAt, 0) << "the bus never reached the zone";
    }
    static int Frames(float seconds) { return static_cast<int>(seconds / 0.02f + 0.5f); }
};

TEST_F(StopZone, EnteringInFirstGearReportsAtOnceWithoutAPoll) {
    Build({{200, 40}}, 1);
    DriveIn(12);
    const float front = BusElementAssistant::_Instance.Get()->transform().position().z + 6.4f;
    EXPECT_NEAR(front, 200.0f, 0.2f) << "the body tagged Player entered, not the bus's 80 m spawn volume";
    EXPECT_EQ(vehicle->currentGear(), 0);
    EXPECT_EQ(stops, std::vector<int>{enteredAt});
    EXPECT_TRUE(drives.empty());
    for (int i = 0; i < Frames(3); ++i) Hold(12);
    EXPECT_EQ(stops.size(), 1u) << "one report per entry";
}

TEST_F(StopZone, ShiftingDownInsideReportsAtTheNextPoll) {
    Build({{200, 80}}, 1);
    DriveIn(30);
    ASSERT_GT(vehicle->currentGear(), 0);
    int shiftedAt = -1;
    for (int i = 0; i < Frames(6); ++i) {
        Hold(0);
        if (shiftedAt < 0 && vehicle->currentGear() == 0) shiftedAt = Time::FrameCount();
    }
    ASSERT_GE(shiftedAt, 0);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_TRUE(zone->isInside);
    EXPECT_GE(stops[0], shiftedAt);
    EXPECT_LE(stops[0] - shiftedAt, Frames(1));
    EXPECT_EQ((stops[0] - enteredAt) % Frames(1), 0) << "the report comes from a poll";
    EXPECT_EQ(static_cast<int>(drives.size()), (stops[0] - enteredAt) / Frames(1)) << "one OnBusDrive per fast poll";
}

TEST_F(StopZone, LeavingBeforeASlowPollReportsNothing) {
    Build({{200, 4}}, 3);
    DriveIn(40);
    while (leftAt < 0) Hold(40);
    ASSERT_LT(leftAt - enteredAt, Frames(3)) << "the bus is out before the second poll";
    while (Time::FrameCount() < enteredAt + Frames(3) - 1) Hold(0);
    ASSERT_EQ(vehicle->currentGear(), 0) << "the pending poll would find the bus slow enough";
    for (int i = 0; i < Frames(6); ++i) Hold(0);
    EXPECT_TRUE(stops.empty());
    EXPECT_EQ(drives, std::vector<int>{enteredAt}) << "polled once, on entry";
}


TEST_F(StopZone, EnteringAgainWhileAPollIsPendingKeepsOnePollingChain) {
    Build({{200, 4}, {220, 100}}, 3);
    DriveIn(40);
    const int firstEntry = enteredAt;
    DriveIn(40);
    ASSERT_LT(enteredAt - firstEntry, Frames(3)) << "back in before the first entry's poll";
    for (int i = 0; i < Frames(12); ++i) Hold(0);
    ASSERT_TRUE(zone->isInside);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ((stops[0] - enteredAt) % Frames(3), 0) << "reported by the second entry's chain";
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drives[0], firstEntry);
    for (std::size_t i = 1; i < drives.size(); ++i) {
        EXPECT_EQ(drives[i], enteredAt + static_cast<int>(i - 1) * Frames(3)) << "poll " << i;
    }
}

}  // namespace
}  // namespace ak::test
