/*
 * Checks when a start point moves the bus and records its own location. Each case fills the save
 * store first, builds the bus, then creates the map and the start point, and compares the bus's
 * pose and the stored location with what the case expects.
 */
#include <gtest/gtest.h>

#include "game/flow/MapManager.h"
#include "game/save/SaveStoreManager.h"
#include "game/traffic/SpawnPoint.h"
#include "tests/game/core/BusFixture.h"

namespace ak::test {
namespace {

struct StartCase {
    const char* name;
    const char* location;
    bool saved;  // a drive to continue ("lastposition")
    bool placed;
};

class StartPoint : public BusFixture, public ::testing::WithParamInterface<StartCase> {};

// The start map is "BDG"; the start point stands at (100, 0, 40) facing +X.
TEST_P(StartPoint, PlacesTheBusOnTheStartMapOnlyWithoutASavedDrive) {
    if (GetParam().saved) SaveStoreManager::LastPosition({5, 0, 5});
    // A recognisable old value, so that a case without placing can show that the stored location
    // was left alone.
    SaveStoreManager::Start_Location("earlier");
    Build();
    {
        Runtime::ConstructionScope scope;
        GameObject::Create("Map").AddComponent<MapManager>().startMap = "BDG";
        GameObject& start = GameObject::Create("Start");
        start.transform().SetPositionAndRotation({100, 0, 40}, Quat::Euler(0, 90, 0));
        start.AddComponent<SpawnPoint>().location = GetParam().location;
    }
    // No tick runs between the end of the scope and this check, so the placing must be done by
    // then.
    const bool placed = bus->transform().position() == Vector3{100, 0, 40};
    EXPECT_EQ(placed, GetParam().placed);
    // Compared with `placed`, not with true: a bus left where it was must not have been turned
    // either.
    EXPECT_EQ(placed, Quat::Approximately(bus->transform().rotation(), Quat::Euler(0, 90, 0)));
    EXPECT_EQ(SaveStoreManager::Start_Location(), GetParam().placed ? GetParam().location : "earlier");
}

INSTANTIATE_TEST_SUITE_P(SpawnPoint, StartPoint,
                         ::testing::Values(StartCase{"TheStartMap", "BDG", false, true},
                                           StartCase{"AnotherMap", "JKT", false, false},
                                           StartCase{"TheStartMapWithASavedDrive", "BDG", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ak::test
