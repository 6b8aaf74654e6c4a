#pragma once
// A player's bus built in code: a body with the vehicle controller and the bus state, a seat set
// of `seats` seats, the door button, the driver figure and the ticket scene, a chase camera, and
// a HUD. The body floats without gravity, so a test sets its speed directly.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/core/BusElementAssistant.h"
#include "game/core/GameManager.h"
#include "game/ui/UIManager.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/game/GameFixture.h"

namespace ak::test {

struct BusFixture : GameFixture, ::testing::Test {
    BusElementAssistant* bus = nullptr;
    VehicleController* vehicle = nullptr;
    Rigidbody* body = nullptr;
    VehicleCamera* camera = nullptr;
    Image* gauge = nullptr;
    GameObject* doorButton = nullptr;

    // Before the bus wakes: what the save store holds decides its body and its tank.
    void Build(int seats = 40) {
        Runtime::ConstructionScope scope;
        GameObject::Create("Hub").AddComponent<GameManager>();
        auto& hud = GameObject::Create("HUD").AddComponent<UIManager>();
        hud.doorBtnImg = &GameObject::Create("DoorButtonImage", hud.transform()).AddComponent<Image>();
        hud.doorOpen = "door-open";
        hud.doorClose = "door-close";

        GameObject& root = GameObject::Create("Bus");
        root.SetTag("Player");
        body = &root.AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(12000.0f);
        vehicle = &root.AddComponent<VehicleController>();
        vehicle->aiController = true;  // the test writes the inputs
        GameObject& seatSet = GameObject::Create("Seats", root.transform());
        auto& chairs = seatSet.AddComponent<IntereriorChair>();
        for (int i = 0; i < seats; ++i) {
            GameObject& seat = GameObject::Create("Seat" + std::to_string(i), seatSet.transform());
            seat.transform().SetLocalPosition({i % 2 ? 0.6f : -0.6f, 1.2f, 4.0f - 0.8f * static_cast<float>(i / 2)});
            chairs.chairs.emplace_back(seat);
        }
        bus = &root.AddComponent<BusElementAssistant>();
        GameObject& cameraObject = GameObject::Create("Camera");
        camera = &cameraObject.AddComponent<VehicleCamera>();
        camera->target = vehicle;
        bus->cam = camera;
        doorButton = &GameObject::Create("DoorButton", hud.transform());
        doorButton->SetActive(false);
        bus->doorButton = doorButton;
        bus->supirGO = &GameObject::Create("Supir", root.transform());
        GameObject& tilang = GameObject::Create("SceneTilang");
        tilang.SetActive(false);
        bus->sceneTilangGO = &tilang;
        gauge = &GameObject::Create("FuelGauge", hud.transform()).AddComponent<Image>();
        bus->fuelImg = gauge;
        bus->bonusDistance = 30;
        GameObject& door = GameObject::Create("Door", root.transform());
        auto& anim = door.AddComponent<Animator>();
        auto& doorState = door.AddComponent<AnimatorState>();
        doorState.stateName = "Door";
        doorState.speedParameter = "speed";
        door.AddComponent<AnimatorParameter>().parameterName = "speed";
        bus->doorAnim = &anim;
    }

    // Holds the bus at `kmh` straight ahead for `seconds`.
    void Drive(float kmh, float seconds) {
        const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            body->SetVelocity(bus->transform().forward() * (kmh / 3.6f));
            rt.Tick(0.02f);
        }
    }
};

}  // namespace ak::test
