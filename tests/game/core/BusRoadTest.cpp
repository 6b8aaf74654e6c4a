/*
 * Repeats the fuel, distance and ticket checks on a bus loaded from a scene file, where the
 * vehicle's own pedals move it instead of a speed set on the body. Load brings in the scene and
 * takes over the controls, and Hold then advances the game one frame at a time while steering the
 * speed towards a target. Because the speed is reached and not imposed, measurements start after a
 * settling phase and use wider tolerances.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/BusElementAssistant.h"
#include "game/core/GameManager.h"
#include "game/infra/GameTypes.h"
#include "game/save/SaveStoreManager.h"
#include "packages/savefile/SaveFile.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

using Kind = RecordingAudioBackend::Kind;

// The game's bus fixture scene: the bus of the vehicle package on a long straight road.
struct BusRoad : GameFixture, ::testing::Test {
    // Null until Load has run; Hold reads it without a check.
    VehicleController* vehicle = nullptr;

    void Load() {
        // The game's types are registered first, so the scene's components can be created by the
        // loader.
        RegisterGameTypes();
        ASSERT_NE(SceneManager::LoadScene("BusRoad"), nullptr);
        vehicle = BusElementAssistant::Vehicle();
        ASSERT_NE(vehicle, nullptr);
        vehicle->aiController = true;  // the test holds the pedals
    }
    // One frame of a driver holding `kmh`.
    void Hold(float kmh) {
        // The pedals follow the speed error with a gain of 0.3. At 58 for a target of 60 the gas
        // is 0.6 and the brake 0; at 64 the brake would be 1.2 and is clamped to 1.
        const float error = kmh - vehicle->speed();
        vehicle->gasInput = std::clamp(error * 0.3f, 0.0f, 1.0f);
        vehicle->brakeInput = std::clamp(-error * 0.3f, 0.0f, 1.0f);
        rt.Tick(0.02f);
    }
};

TEST_F(BusRoad, ASteadySixtyForAMinuteBurnsAboutSevenLitresAndCountsOneKilometre) {
    Load();
    // Gives the bus up to a minute to reach 59.5, so a vehicle that cannot get there ends the loop
    // and fails the assertion below instead of hanging.
    for (int i = 0; i < 50 * 60 && vehicle->speed() < 59.5f; ++i) Hold(60.0f);
    for (int i = 0; i < 50 * 5; ++i) Hold(60.0f);  // settle
    ASSERT_NEAR(vehicle->speed(), 60.0f, 1.0f);
    // Speeding up has already used fuel and counted distance, so the minute at steady speed is
    // measured as differences from these readings.
    const float fuel = BusElementAssistant::Fuel();
    const float km = BusElementAssistant::Distance();
    const float shown = BusElementAssistant::TotalDistance();
    for (int i = 0; i < 50 * 60; ++i) Hold(60.0f);
    EXPECT_NEAR(fuel - BusElementAssistant::Fuel(), 7.0f, 0.25f);
    EXPECT_NEAR(BusElementAssistant::Distance() - km, 1.0f, 0.03f);
    EXPECT_NEAR(BusElementAssistant::TotalDistance() - shown, 16.0f, 0.5f);
}

TEST_F(BusRoad, ARunningTankRunsDryOnceWithOneAlarm) {
    // Stored before Load, as the bus takes its tank from the store. Half a litre lasts about four
    // seconds at a steady 60, and the 40-second run covers getting up to speed as well.
    SaveFile::Default().Save(0.5f, SaveStoreManager::LAST_FUEL);
    Load();
    int emptied = 0;
    const EventToken token = GameManager::OnEmptyFuelStart.Add([&] { ++emptied; });
    for (int i = 0; i < 50 * 40; ++i) Hold(60.0f);
    EXPECT_EQ(emptied, 1);
    EXPECT_EQ(sound->Count(Kind::Start, "Empty_Fuel"), 1);
    GameManager::OnEmptyFuelStart.Remove(token);
}

TEST_F(BusRoad, TheTicketSceneStandsTwoMetresLeftAndFiveAndAHalfAheadOfTheBus) {
    Load();
    for (int i = 0; i < 50 * 5; ++i) Hold(30.0f);
    // The bus is brought almost to rest first, so its place hardly changes between computing the
    // expected point and staging the scene.
    for (int i = 0; i < 50 * 10 && vehicle->speed() > 0.1f; ++i) Hold(0.0f);
    int started = 0;
    const EventToken token = GameManager::OnTilangStart.Add([&] { ++started; });
    const Transform& bus = BusElementAssistant::_Instance.Get()->transform();
    const Vector3 expected = bus.TransformPoint({-2.0f, 0.0f, 5.5f});
    GameManager::StartTilang();
    const GameObject& tilang = *BusElementAssistant::_Instance.Get()->sceneTilangGO.Get();
    EXPECT_TRUE(Vec3::Approximately(tilang.transform().position(), expected, 0.05f));
    // 149 frames of 0.02 s make 2.98 s, just short of the three-second delay; the 150th frame
    // completes it and must raise the event.
    for (int i = 0; i < 149; ++i) Hold(0.0f);
    EXPECT_EQ(started, 0);
    Hold(0.0f);
    EXPECT_EQ(started, 1);
    GameManager::OnTilangStart.Remove(token);
}

}  // namespace
}  // namespace ak::test
