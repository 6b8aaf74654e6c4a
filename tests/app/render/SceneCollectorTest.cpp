// What the collector gives the renderer for the test town's bus once passengers sit in it: the
// passengers are carried, not part of the bus's model, so the bus is still drawn.
#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "app/controls/PlayerBus.h"
#include "app/drive/ScriptedDrive.h"
#include "app/headless/ScratchDataFolder.h"
#include "app/render/ReadablePalette.h"
#include "app/render/SceneCollector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "game/passengers/PassengerBehaviour.h"
#include "packages/vehicle/VehicleController.h"

namespace ak::test {
namespace {

// The bus's own surfaces: its stand-ins in the player's colour, or the enabled mesh renderers
// of its tree that belong to no passenger.
std::size_t BusSurfaces(const SceneCollector& collector, const GameObject& bus) {
    const Color orange = ReadablePalette::ColorOf(SurfaceRole::PlayerBus, bus);
    std::size_t n = 0;
    for (const StandIn& s : collector.standIns()) n += s.color == orange ? 1 : 0;
    for (const MeshRenderer* r : bus.GetComponentsInChildren<MeshRenderer>()) {
        const bool passenger = r->gameObject().GetComponentInParent<PassengerBehaviour>() != nullptr;
        n += !passenger && r->isActiveAndEnabled() ? 1 : 0;
    }
    return n;
}

TEST(SceneCollector, TheBusIsDrawnWhilePassengersSitInIt) {
    ScratchDataFolder data;
    Runtime runtime;
    DriveSetup setup;
    setup.script = "content/scripts/first-trip.json";
    ScriptedDrive drive(setup);
    ASSERT_TRUE(drive.Load());
    ASSERT_TRUE(GameSetup("TestTown", "")(runtime));
    const VehicleController* bus = PlayerBus::Find();
    ASSERT_NE(bus, nullptr);
    SceneCollector collector;
    collector.Collect();
    const std::size_t empty = BusSurfaces(collector, bus->gameObject());
    ASSERT_GT(empty, 0u);
    // The first trip's stop: drive there, board, sit down.
    const float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < 90 * 60 && bus->gameObject().GetComponentsInChildren<PassengerBehaviour>().empty(); ++frame) {
        drive.BeforeFrame(dt);
        runtime.Tick(dt);
        drive.AfterFrame();
    }
    ASSERT_GT(bus->gameObject().GetComponentsInChildren<PassengerBehaviour>().size(), 0u) << "no passenger sits in the bus";
    collector.Collect();
    EXPECT_EQ(BusSurfaces(collector, bus->gameObject()), empty);
}

}  // namespace
}  // namespace ak::test
