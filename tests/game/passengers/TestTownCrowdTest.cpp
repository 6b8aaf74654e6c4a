#include <set>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/BusElementAssistant.h"
#include "game/infra/GameTypes.h"
#include "game/traffic/AIWheelDrive.h"
#include "game/traffic/Waypoint.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/game/GameFixture.h"
#include "tests/game/traffic/TrafficFleet.h"

namespace ak::test {
namespace {

struct TestTownCrowd : GameFixture, ::testing::Test {
    void SetUp() override {
        RegisterGameTypes();
        ASSERT_NE(SceneManager::LoadScene("TestTown"), nullptr);
        BusElementAssistant::Vehicle()->aiController = true;  // the bus stands where it is put
        Frames(1);
    }
    GameObject* Find(const std::string& name) {
        for (GameObject* root : LoadedRoots()) {
            if (root->name() == name) return root;
            for (Waypoint* w : root->GetComponentsInChildren<Waypoint>()) {
                if (w->gameObject().name() == name) return &w->gameObject();
            }
        }
        return nullptr;
    }
};

// The bus on the north side reaching the crowd area's detector: cars come out one after another
// at the east side's corner, facing south down the lane towards the next waypoint, each once the
// one before has pulled away.
TEST_F(TestTownCrowd, TheNorthSideDetectorSendsCarsDownTheEastSide) {
    GameObject* corner = Find("O8");
    GameObject* next = Find("O8-1");
    ASSERT_NE(corner, nullptr);
    ASSERT_NE(next, nullptr);
    const Vector3 at = corner->transform().position();
    std::set<const AIWheelDrive*> seen;
    auto look = [&] {
        for (const AIWheelDrive* car : TrafficFleet::Live()) {
            const Vector3 d = car->transform().position() - at;
            if (glm::length(Vector3{d.x, 0, d.z}) > 0.5f || seen.count(car)) continue;
            EXPECT_GT(glm::dot(car->transform().forward(), Vec3::Back), 0.99f) << "facing south";
            EXPECT_EQ(car->waypoint.Get(), next->GetComponent<Waypoint>());
            seen.insert(car);
        }
    };
    look();
    EXPECT_TRUE(seen.empty()) << "nothing there before the bus comes";
    BusElementAssistant::_Instance.Get()->transform().SetPositionAndRotation({30, 0.5f, 602}, Quat::Euler(0, 90, 0));
    for (int frame = 0; frame < 8 * 50; ++frame) {
        rt.Tick(0.02f);
        look();
        for (const AIWheelDrive* car : seen) EXPECT_LT(car->transform().position().y, 0.5f) << "no car is put on another";
    }
    EXPECT_GE(seen.size(), 2u) << "one after another";
    EXPECT_LE(seen.size(), 5u);
}

}  // namespace
}  // namespace ak
