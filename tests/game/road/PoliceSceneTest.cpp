// The police scene of a ticket (content/templates/Road/PoliceScene.json as the bus's ticket
// scene): staged beside the bus, the car parked along its left and the officer walking up to
// the driver, where he stops and stands; staged again for a bus facing another way, it faces
// that way too.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/infra/GameTypes.h"
#include "game/road/PoliceBehaviour.h"
#include "game/traffic/Waypoint.h"
#include "tests/game/core/BusFixture.h"

namespace ak::test {
namespace {

struct PoliceStage : BusFixture {
    void SetUp() override {
        RegisterGameTypes();
        Build();
        GameObject* original = SceneManager::templates().Find("Road/PoliceScene");
        ASSERT_NE(original, nullptr);
        GameObject& scene = Instantiate(*original);
        scene.SetActive(false);
        bus->sceneTilangGO = &scene;
        GameObject& seat = GameObject::Create("DriverSeat", bus->transform());
        seat.transform().SetLocalPosition({-1.8f, -0.45f, 5.9f});  // as the test town's bus has it
        bus->driverSeat = &seat.AddComponent<Waypoint>();
        officer = scene.GetComponentInChildren<PoliceBehaviour>(true);
        ASSERT_NE(officer, nullptr);
    }

    Vector3 InBus(const GameObject& o) const { return bus->transform().InverseTransformPoint(o.transform().position()); }

    PoliceBehaviour* officer = nullptr;
};

TEST_F(PoliceStage, TheOfficerWalksUpToTheDriverAndStands) {
    bus->transform().SetPositionAndRotation({10.0f, 0.5f, 20.0f}, Quat::Euler(0.0f, 90.0f, 0.0f));
    GameManager::StartTilang();
    Frames(1);
    GameObject& scene = *bus->sceneTilangGO.Get();
    ASSERT_TRUE(scene.activeSelf());
    EXPECT_TRUE(officer->canMove);
    EXPECT_EQ(officer->gameObject().GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).name, "Walk");
    const Vector3 car = InBus(scene.transform().Find("PoliceCar")->gameObject());
    EXPECT_LT(car.x, -2.5f) << "parked on the bus's left, clear of it";
    Seconds(4.0f);
    const float apart = Vec3::Distance(officer->transform().position(), BusElementAssistant::Driver()->transform().position());
    EXPECT_LT(apart, PoliceBehaviour::ARRIVED);
    EXPECT_FALSE(officer->canMove);
    EXPECT_EQ(officer->gameObject().GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).name, "Idle");
    EXPECT_LT(InBus(officer->gameObject()).x, -1.25f) << "beside the bus, not inside it";
}

TEST_F(PoliceStage, ASecondTicketIsStagedTheWayTheBusNowFaces) {
    const Quaternion east = Quat::Euler(0.0f, 90.0f, 0.0f);
    bus->transform().SetPositionAndRotation({10.0f, 0.5f, 20.0f}, east);
    GameManager::StartTilang();
    Seconds(3.5f);
    GameManager::EndTilang();
    bus->transform().SetPositionAndRotation({60.0f, 0.5f, 20.0f}, east);
    GameManager::StartTilang();
    Frames(1);
    const Transform& scene = bus->sceneTilangGO.Get()->transform();
    EXPECT_TRUE(Vec3::Approximately(scene.forward(), bus->transform().forward(), 1e-3f));
    EXPECT_TRUE(Vec3::Approximately(bus->transform().InverseTransformPoint(scene.position()), {-2.0f, 0.0f, 5.5f}, 1e-3f));
}

}  // namespace
}  // namespace ak::test
