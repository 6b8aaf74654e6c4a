/*
 * Starts the whole test town at a chosen time of day, with or without a storm, and checks that
 * sky, street lamps and rain agree. Each test calls Start first, which applies the setup to the
 * fixture's runtime and runs three frames; the helpers then read the loaded scene afresh. Lamps
 * are judged by the light objects they switch, the sky by its day state and by the skybox's blend,
 * which is 0 at noon and 1 at night.
 */
#include <vector>

#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "game/core/BusElementAssistant.h"
#include "game/save/SaveStoreManager.h"
#include "game/world/StreetLamp.h"
#include "game/world/WeatherManager.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

// The test town as the executable starts it, at a moment the command line chose.
struct TestTownSky : GameFixture, ::testing::Test {
    // The rain flag is static and outlives a test, so a storm run earlier in the same process
    // would otherwise leave it set for the next one.
    TestTownSky() { WeatherManager::IsRaining = false; }

    void Start(const std::string& moment, bool storm) {
        ASSERT_TRUE(GameSetup("TestTown", "").Sky(moment, storm)(rt));
        Frames(3);
    }
    std::vector<StreetLamp*> Lamps() {
        std::vector<StreetLamp*> out;
        for (GameObject* root : LoadedRoots()) {
            for (StreetLamp* l : root->GetComponentsInChildren<StreetLamp>()) out.push_back(l);
        }
        return out;
    }
    int LitLamps() {
        int lit = 0;
        for (const StreetLamp* l : Lamps()) {
            const GameObject* lamp = l->lamp.Get();
            // A lamp counts as lit when its light object still exists, is active in the hierarchy
            // and carries a Light; a lost reference counts as dark.
            if (lamp && lamp->activeInHierarchy() && lamp->GetComponent<Light>()) ++lit;
        }
        return lit;
    }
    static float Blend() { return RenderSettings::Current().skybox->GetFloat("_Blend"); }
};

TEST_F(TestTownSky, ByDayTheLampsAreOffAndTheSkyIsDay) {
    Start("noon", false);
    EXPECT_EQ(SkyManager::TimeState(), eDAY_STATE::DAY);
    EXPECT_EQ(Lamps().size(), 29u) << "every lamp of the three rows";
    EXPECT_EQ(LitLamps(), 0);
    EXPECT_EQ(Blend(), 0.0f);
}

TEST_F(TestTownSky, AtNightEveryLampLightsTheRoad) {
    Start("night", false);
    EXPECT_EQ(SkyManager::TimeState(), eDAY_STATE::NIGHT);
    EXPECT_EQ(LitLamps(), 29);
    EXPECT_EQ(Blend(), 1.0f);
}

TEST_F(TestTownSky, AtDuskTheLampsAreOnBeforeFullNight) {
    Start("dusk", false);
    // The day state still says DAY here, so the lamps cannot be waiting for NIGHT; the blend
    // between 0.7 and 1 shows a sky already mostly dark.
    EXPECT_EQ(SkyManager::TimeState(), eDAY_STATE::DAY);
    EXPECT_EQ(LitLamps(), 29);
    EXPECT_GT(Blend(), 0.7f);
    EXPECT_LT(Blend(), 1.0f);
}

TEST_F(TestTownSky, AStormRainsOnTheBus) {
    Start("noon", true);
    EXPECT_EQ(SaveStoreManager::Quality(), 2) << "high graphics chosen as the options choose it";
    EXPECT_TRUE(WeatherManager::IsRaining);
    // The storm needs time to build up: the sky, at blend 0 on a clear noon, must have passed 0.8
    // by the end of this run.
    Seconds(30.0f);
    EXPECT_EQ(LitLamps(), 29) << "heavy rain lights the lamps by day";
    const VehicleController* bus = BusElementAssistant::Vehicle();
    ASSERT_NE(bus, nullptr);
    const ParticleSystem* drops = bus->gameObject().GetComponentInChildren<ParticleSystem>();
    ASSERT_NE(drops, nullptr) << "the rain rides on the bus";
    EXPECT_GT(drops->particleCount(), 100);
    int falling = 0;
    // Every live drop must fall faster than 10 m/s, so the count has to equal the number of
    // particles.
    for (const ParticleSystem::Particle& p : drops->particles()) falling += p.velocity.y < -10.0f ? 1 : 0;
    EXPECT_EQ(falling, drops->particleCount());
    EXPECT_GT(Blend(), 0.8f);
}

}  // namespace
}  // namespace ak::test
