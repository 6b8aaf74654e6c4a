// What the collector gives the renderer for a bus once passengers sit in it: the passengers are
// carried, not part of the bus's model, so the bus is still drawn (from its model in the test
// town, from its colliders when it has none).
#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "app/controls/PlayerBus.h"
#include "app/drive/ScriptedDrive.h"
#include "app/headless/ScratchDataFolder.h"
#include "app/render/ReadablePalette.h"
#include "app/render/SceneCollector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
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

TEST(SceneCollector, ABusWithoutAModelKeepsItsStandInWhenSomeoneWithAModelSitsInIt) {
    Runtime runtime;
    GameObject& bus = GameObject::Create("Bus");
    bus.SetTag("Player");
    bus.AddComponent<Rigidbody>();
    bus.AddComponent<VehicleController>();
    GameObject& body = GameObject::Create("Body", bus.transform());
    body.AddComponent<BoxCollider>().SetSize({2.5f, 2.8f, 12.0f});
    SceneCollector collector;
    collector.Collect();
    const std::size_t empty = BusSurfaces(collector, bus);
    ASSERT_EQ(empty, 1u);
    // Seated: the passenger (with a figure of its own) is a child of the bus.
    GameObject& passenger = GameObject::Create("Passenger", bus.transform());
    passenger.AddComponent<PassengerBehaviour>();
    GameObject& figure = GameObject::Create("Body", passenger.transform());
    figure.AddComponent<MeshFilter>().mesh = Mesh::Capsule();
    figure.AddComponent<MeshRenderer>();
    collector.Collect();
    EXPECT_EQ(BusSurfaces(collector, bus), empty);
}

}  // namespace
}  // namespace ak::test
