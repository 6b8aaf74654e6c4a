/*
 * Loads the vehicle yard from its scene file and drives its bus with the on-screen pedal alone,
 * which shows that the references between bus, camera and dashboard survive loading.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventTrigger.h"
#include "packages/vehicle/Dashboard.h"
#include "packages/vehicle/HoldButton.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleTypes.h"

namespace ak::test {
namespace {

// Searches root objects only, not their children, and returns the first match or null, so callers
// check the result before using it.
GameObject* Root(const Scene& scene, const std::string& name) {
    for (GameObject* o : scene.rootObjects()) {
        if (o->name() == name) return o;
    }
    return nullptr;
}

// content/scenes/VehicleYard.json: the player's bus on a road with its camera and dashboard.
TEST(VehicleYard, LoadsFromItsSceneFileAndDrivesOnTheOnScreenPedal) {
    Runtime rt;
    LogCapture log;
    // The load creates this package's components from the scene file, so their types are
    // registered first.
    RegisterVehicleTypes();
    const Scene* yard = SceneManager::LoadScene("VehicleYard");
    // On failure the last log line is shown; the empty check is needed because back() on an empty
    // list is undefined.
    ASSERT_NE(yard, nullptr) << (log.Lines().empty() ? "" : log.Lines().back().text);

    GameObject* busObject = Root(*yard, "Bus");
    GameObject* canvas = Root(*yard, "Canvas");
    GameObject* cameraObject = Root(*yard, "MainCamera");
    ASSERT_TRUE(busObject && canvas && cameraObject);
    VehicleController& bus = *busObject->GetComponent<VehicleController>();
    const Dashboard& dashboard = *canvas->GetComponent<Dashboard>();
    EXPECT_EQ(dashboard.vehicle.Get(), &bus);
    EXPECT_EQ(cameraObject->GetComponent<VehicleCamera>()->target.Get(), &bus);
    ASSERT_NE(dashboard.gasPedal.Get(), nullptr);

    // 50 ticks of 0.02 s give the bus one second to settle; the 500 after the press are ten
    // seconds with the pedal held.
    for (int i = 0; i < 50; ++i) rt.Tick(0.02f);
    dashboard.gasPedal.Get()->GetComponent<EventTrigger>()->PointerDown();
    for (int i = 0; i < 500; ++i) rt.Tick(0.02f);
    EXPECT_GT(bus.speed(), 20.0f);
    EXPECT_GT(bus.currentGear(), 0);
    EXPECT_FALSE(log.Contains("VehicleController"));
}

}  // namespace
}  // namespace ak::test
