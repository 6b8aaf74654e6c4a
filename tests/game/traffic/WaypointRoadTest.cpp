#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/BusElementAssistant.h"
#include "game/infra/GameTypes.h"
#include "game/traffic/SpawnSphere.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/WaypointContainer.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

// The fixture scene: the bus on a long road with a lane of waypoints 10 m apart, carrying an
// "AddWaypoint" sphere of 80 m and a "RemoveWaypoint" sphere of 20 m about its origin.
struct WaypointRoad : GameFixture, ::testing::Test {
    static constexpr float OUTER = 80.0f + 0.5f;  // volume radius plus the waypoint's
    static constexpr float INNER = 20.0f + 0.5f;
    static constexpr float BAND = 0.5f;           // more than a step's travel at 60 km/h

    VehicleController* vehicle = nullptr;
    const GameObject* route = nullptr;
    std::vector<const Waypoint*> lane;

    const GameObject* Root(const std::string& name) {
        const auto& roots = rt.ActiveScene().rootObjects();
        const auto it = std::find_if(roots.begin(), roots.end(), [&](const GameObject* o) { return o->name() == name; });
        return it == roots.end() ? nullptr : *it;
    }

    void SetUp() override {
        RegisterGameTypes();
        ASSERT_NE(SceneManager::LoadScene("WaypointRoad"), nullptr);
        vehicle = BusElementAssistant::Vehicle();
        ASSERT_NE(vehicle, nullptr);
        vehicle->aiController = true;  // the test holds the pedals
        route = Root("Lane");
        ASSERT_NE(route, nullptr);
        for (const Waypoint* w : route->GetComponentsInChildren<Waypoint>()) lane.push_back(w);
    }
    void Hold(float kmh) {
        const float error = kmh - vehicle->speed();
        vehicle->gasInput = std::clamp(error * 0.3f, 0.0f, 1.0f);
        vehicle->brakeInput = std::clamp(-error * 0.3f, 0.0f, 1.0f);
        rt.Tick(0.02f);
    }
    // Driving forward, every waypoint behind the bus has met the inner sphere; those ahead in the
    // ring between the spheres were reached by the outer one in the order of the road. Null when
    // a waypoint is too near a sphere's surface to say whether this step saw it inside.
    std::optional<std::vector<const Waypoint*>> Expected(const Vector3& bus) const {
        std::vector<const Waypoint*> ring;
        for (const Waypoint* w : lane) {
            const float d = Vec3::Distance(w->transform().position(), bus);
            if (std::abs(d - OUTER) < BAND || std::abs(d - INNER) < BAND) return std::nullopt;
            if (d <= OUTER && d > INNER && w->transform().position().z > bus.z) ring.push_back(w);
        }
        if (ring.size() > SpawnSphere::MAX_CANDIDATES) ring.erase(ring.begin(), ring.end() - SpawnSphere::MAX_CANDIDATES);
        return ring;
    }
    static std::vector<const Waypoint*> Candidates() {
        std::vector<const Waypoint*> out;
        for (const Ref<Waypoint>& w : SpawnSphere::Instance.Get()->wp) out.push_back(w.Get());
        return out;
    }
};

TEST_F(WaypointRoad, TheLaneIsOneRouteOfLinkedWaypoints) {
    ASSERT_EQ(lane.size(), 150u);
    EXPECT_EQ(route->GetComponent<WaypointContainer>()->Count(), 150);
    for (std::size_t i = 0; i + 1 < lane.size(); ++i) {
        ASSERT_EQ(lane[i]->nextTargets.size(), 1u);
        EXPECT_EQ(lane[i]->nextTargets[0].Get(), lane[i + 1]);
        EXPECT_NEAR(lane[i + 1]->transform().position().z - lane[i]->transform().position().z, 10.0f, 1e-4f);
    }
    EXPECT_TRUE(lane.back()->nextTargets.empty());
}

TEST_F(WaypointRoad, TheCandidatesAreAlwaysTheFourWaypointsTheBusReachedLast) {
    const Transform& bus = BusElementAssistant::_Instance.Get()->transform();
    int checked = 0;
    for (int i = 0; i < 50 * 40; ++i) {
        const Vector3 before = bus.position();  // the pose this step's triggers see
        Hold(60.0f);
        const std::vector<const Waypoint*> candidates = Candidates();
        ASSERT_LE(candidates.size(), SpawnSphere::MAX_CANDIDATES);
        const auto expected = Expected(before);
        if (!expected) continue;
        ASSERT_EQ(candidates, *expected) << "at z = " << before.z;
        ++checked;
    }
    EXPECT_GT(bus.position().z, 500.0f);
    EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace ak::test
