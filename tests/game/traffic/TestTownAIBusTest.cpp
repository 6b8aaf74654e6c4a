#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/BusElementAssistant.h"
#include "game/infra/GameTypes.h"
#include "game/traffic/VarkoBusAI.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

// What one of the town's AI buses did on its loop.
struct Trip {
    VarkoBusAI* ai = nullptr;
    bool reversed = false;
    bool waitedAtALine = false;  // stood still with a stop line holding it
    bool throughJunction = false;
    bool throughToll = false;
    float standing = 0.0f;
    float longestStand = 0.0f;
};

struct TestTownAIBuses : GameFixture, ::testing::Test {
    std::vector<Trip> trips;

    void SetUp() override {
        RegisterGameTypes();
        ASSERT_NE(SceneManager::LoadScene("TestTown"), nullptr);
        // The town's AI buses are off until the traffic queues at its gates and terminal clear
        // in every scripted drive (docs/traffic-and-passengers.md); switched on as a scene would.
        for (GameObject* root : LoadedRoots()) {
            if (root->name() == "AIBuses") root->SetActive(true);
        }
        for (GameObject* root : LoadedRoots()) {
            for (VarkoBusAI* ai : root->GetComponentsInChildren<VarkoBusAI>()) trips.push_back({ai});
        }
    }
    void Step() {
        rt.Tick(0.02f);
        for (Trip& t : trips) {
            const VehicleController& car = *t.ai->carController.Get();
            const Vector3 p = car.transform().position();
            t.reversed = t.reversed || car.direction < 0;
            t.standing = car.speed() < 0.5f ? t.standing + 0.02f : 0.0f;
            t.longestStand = std::max(t.longestStand, t.standing);
            if (t.standing > 1.0f && t.ai->inBrakeZone && t.ai->maximumSpeedInBrakeZone == 0.0f) t.waitedAtALine = true;
            if (std::abs(p.x - 2.0f) < 3.0f && p.z < 120.0f && p.z > 60.0f) t.throughJunction = true;
            if (std::abs(p.z - 598.0f) < 3.0f && p.x < 40.0f && p.x > 10.0f) t.throughToll = true;
        }
    }
};

TEST_F(TestTownAIBuses, BothLapTheLoopThroughTheJunctionAndTheTollRoadWithoutReversing) {
    ASSERT_EQ(trips.size(), 2u);
    for (int frame = 0; frame < 50 * 60 * 7; ++frame) Step();
    EXPECT_TRUE(std::any_of(trips.begin(), trips.end(), [](const Trip& t) { return t.waitedAtALine; }));
    for (const Trip& t : trips) {
        SCOPED_TRACE(t.ai->gameObject().name());
        EXPECT_GE(t.ai->laps, 1);
        EXPECT_TRUE(t.throughJunction);
        EXPECT_TRUE(t.throughToll);
        EXPECT_FALSE(t.reversed);
        EXPECT_LT(t.longestStand, 60.0f);
    }
}

// The player's bus stands at terminal A; AIBus-North comes down the west road past it while
// AIBus-East is on the far side of town. A telolet horn is answered a second later by the bus
// within its 40 m range alone, with one of the first two of its three clips.
TEST_F(TestTownAIBuses, TheBusNearThePlayerAnswersItsTeloletHorn) {
    ASSERT_EQ(trips.size(), 2u);
    VehicleController* player = BusElementAssistant::Vehicle();
    ASSERT_NE(player, nullptr);
    const auto near = [&](const Trip& t) {
        return Vec3::Distance(t.ai->transform().position(), player->transform().position()) < 35.0f;
    };
    for (int frame = 0; frame < 50 * 200 && !near(trips[0]) && !near(trips[1]); ++frame) Step();
    const std::size_t close = near(trips[0]) ? 0 : 1;
    ASSERT_TRUE(near(trips[close]));
    ASSERT_FALSE(near(trips[1 - close]));
    player->GetComponent<BusElementAssistant>()->Telolet1On();
    for (int frame = 0; frame < 55; ++frame) Step();
    const auto horn = [](const Trip& t) { return t.ai->transform().Find("Horn")->gameObject().GetComponent<AudioSource>(); };
    EXPECT_TRUE(horn(trips[close])->isPlaying());
    EXPECT_TRUE(horn(trips[close])->clip == "telolet_2" || horn(trips[close])->clip == "telolet_5") << horn(trips[close])->clip;
    EXPECT_FALSE(horn(trips[1 - close])->isPlaying()) << "out of range: not listening";
}

}  // namespace
}  // namespace ak::test
