/*
 * Runs MapManager frame by frame over tiny scenes written to a temporary content folder. Loading
 * Core brings the manager and the bus, and the manager then asks for a start city of its own
 * accord, so the tests step a few frames before they look at the result. What they compare is the
 * set of loaded scenes, the static loadedMap and StartMap, the start flag and the position of the
 * bus. PlayerPrefs and SaveStoreManager are the inputs, and those read at startup have to be
 * written before Core is loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/BusElementAssistant.h"
#include "game/flow/MapManager.h"
#include "game/infra/GameTypes.h"
#include "game/save/SaveStoreManager.h"
#include "packages/savefile/PlayerPrefs.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

// A driving core of a map manager and a bare bus, two cities (one of them the stand-in for the
// cities the build has no scene of) and a road, in a content folder of the test's own.
struct MapStage : GameFixture, ::testing::Test {
    std::filesystem::path root = data.Path() / "content";

    void SetUp() override {
        RegisterGameTypes();
        std::filesystem::create_directories(root / "scenes");
        Write("build.json", R"({"scenes": ["Core", "Jakarta", "Town", "Road"]})");
        Write("scenes/Core.json", R"({"objects": [
          {"name": "Map", "components": [{"type": "MapManager", "fields": {"loadMap": true,
             "standInScene": "Town", "standInStart": "TownStart"}}]},
          {"name": "Bus", "components": [{"type": "BusElementAssistant"}]}]})");
        for (const char* scene : {"Jakarta", "Town", "Road"}) {
            Write(std::string("scenes/") + scene + ".json", R"({"objects": [{"name": "Ground"}]})");
        }
        SceneManager::SetContentRoot(root);
    }
    // Replaces the whole file, so a test can write its own Core.json after SetUp as long as it
    // does so before EnterCore. The stream creates no folders; SetUp has to make scenes/ first.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    // Counts instead of answering yes or no, so a scene loaded twice shows up as 2. A scene still
    // on its way in is not counted.
    int Loaded(const std::string& name) const {
        const auto scenes = rt.Scenes();
        return static_cast<int>(std::count_if(scenes.begin(), scenes.end(), [&](const Scene* s) {
            return s->isLoaded() && s->name() == name;
        }));
    }
    // The eight frames leave time for the manager to start and for the city it requests to come
    // in. A failed ASSERT here returns from this helper, not from the test that called it.
    void EnterCore() {
        ASSERT_NE(SceneManager::LoadScene("Core"), nullptr);
        Frames(8);
    }
    // Dereferences the instance without a check, so Core with its Map object must be loaded first.
    // The same goes for the bus in BusPosition.
    MapManager& Manager() const { return *MapManager::_Instance.Get(); }
    Vector3 BusPosition() const { return BusElementAssistant::_Instance.Get()->transform().position(); }
};

// ---- the start city -------------------------------------------------------------------------

struct CityCase {
    const char* name;
    const char* stored;  // "StartCity", or null for none
    const char* scene;   // loaded as the start city
    const char* startMap;
};

struct StartCity : MapStage, ::testing::WithParamInterface<CityCase> {};

TEST_P(StartCity, LoadsOnceWithTheStartPointNamed) {
    // A null case leaves the key unset, which is different from storing an empty string.
    if (GetParam().stored) PlayerPrefs::SetString(MapManager::START_CITY, GetParam().stored);
    EnterCore();
    EXPECT_EQ(Loaded(GetParam().scene), 1);
    EXPECT_EQ(MapManager::StartMap(), GetParam().startMap);
    // The list holds the scene that was really loaded, not the stored city: with "Bandung" stored
    // it is {"Town"}, and StartMap is "TownStart" from the standInStart field.
    EXPECT_EQ(MapManager::loadedMap, std::vector<std::string>{GetParam().scene});
    EXPECT_TRUE(Manager().start);
}

INSTANTIATE_TEST_SUITE_P(MapManager, StartCity,
                         ::testing::Values(CityCase{"NoneStored", nullptr, "Jakarta", "Jakarta"},
                                           CityCase{"ACityOfTheBuild", "Jakarta", "Jakarta", "Jakarta"},
                                           CityCase{"ACityWithoutAScene", "Bandung", "Town", "TownStart"},
                                           CityCase{"ANameWithoutALabel", "Atlantis", "Town", "TownStart"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapStage, WithoutLoadMapTheCoreLoadsNoCity) {
    // Leaves loadMap out of the fields, so the component's default is what gets tested. There is
    // no bus in this core, so BusPosition can't be used here.
    Write("scenes/Core.json", R"({"objects": [{"name": "Map", "components": [{"type": "MapManager"}]}]})");
    EnterCore();
    EXPECT_EQ(Loaded("Jakarta"), 0);
    EXPECT_TRUE(MapManager::loadedMap.empty());
}

// ---- AddScene and RemoveScene ---------------------------------------------------------------

struct AddCase {
    const char* name;
    bool firstStart;
    bool secondStart;
};

struct SecondAdd : MapStage, ::testing::WithParamInterface<AddCase> {};

TEST_P(SecondAdd, OfALoadedSceneLoadsNothingButSetsStart) {
    EnterCore();
    MapManager::AddScene("Road", GetParam().firstStart);
    Frames(8);
    // The second flag is the opposite of the first in both cases, so the final value of start can
    // only come from this call, although the scene is already loaded and no load follows.
    MapManager::AddScene("Road", GetParam().secondStart);
    Frames(8);
    EXPECT_EQ(Loaded("Road"), 1);
    EXPECT_EQ(Manager().start, GetParam().secondStart);
    EXPECT_EQ(std::count(MapManager::loadedMap.begin(), MapManager::loadedMap.end(), "Road"), 1);
}

INSTANTIATE_TEST_SUITE_P(MapManager, SecondAdd,
                         ::testing::Values(AddCase{"SetsIt", false, true}, AddCase{"ClearsIt", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapStage, RemoveSceneUnloadsAndForgetsSoTheNextAddLoadsAgain) {
    EnterCore();
    MapManager::AddScene("Road", false);
    Frames(8);
    MapManager::RemoveScene("Road");
    // Unloading is given a few frames before the scene is looked for. The start city must stay in
    // the list: removing one scene leaves the others alone.
    Frames(3);
    EXPECT_EQ(Loaded("Road"), 0);
    EXPECT_EQ(MapManager::loadedMap, std::vector<std::string>{"Jakarta"});
    MapManager::AddScene("Road", false);
    Frames(8);
    EXPECT_EQ(Loaded("Road"), 1);
}

TEST_F(MapStage, LeavingTheDriveForgetsTheMapsSoTheNextDriveLoadsItsCityAgain) {
    EnterCore();
    ASSERT_NE(SceneManager::LoadScene("Road"), nullptr);  // the drive left for another scene
    Frames(1);
    // loadedMap is static and would outlive the manager by itself. It has to be emptied when the
    // core goes, or the next drive could take Jakarta for a city already loaded.
    EXPECT_TRUE(MapManager::loadedMap.empty());
    EnterCore();
    EXPECT_EQ(Loaded("Jakarta"), 1);
}

// ---- the saved drive ------------------------------------------------------------------------

struct RestoreCase {
    const char* name;
    bool saved;
    bool roadWhileLoading;  // a road scene added before the start city is in
    Vector3 bus;
};

struct Restore : MapStage, ::testing::WithParamInterface<RestoreCase> {};

TEST_P(Restore, TheSavedDriveOnceTheStartCityIsIn) {
    // Stored before Core is loaded, because the drive is restored while the start city comes in.
    if (GetParam().saved) SaveStoreManager::LastPosition({40.0f, 0.0f, 7.0f});
    ASSERT_NE(SceneManager::LoadScene("Core"), nullptr);
    // One frame and no more: with the usual eight the city would already be in, and the road below
    // would come too late to affect the restore.
    Frames(1);  // the start city requested
    if (GetParam().roadWhileLoading) MapManager::AddScene("Road", false);
    Frames(8);
    EXPECT_EQ(Loaded("Jakarta"), 1);
    // With a road added during the load the bus stays at the origin, although (40, 0, 7) was
    // saved.
    EXPECT_EQ(BusPosition(), GetParam().bus);
}

INSTANTIATE_TEST_SUITE_P(MapManager, Restore,
                         ::testing::Values(RestoreCase{"Restored", true, false, {40.0f, 0.0f, 7.0f}},
                                           RestoreCase{"NothingSaved", false, false, {0.0f, 0.0f, 0.0f}},
                                           RestoreCase{"SkippedAfterARoadWasAdded", true, true, {0.0f, 0.0f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the tow --------------------------------------------------------------------------------

struct TowCase {
    const char* name;
    bool saved;
    Vector3 bus;
};

struct Tow : MapStage, ::testing::WithParamInterface<TowCase> {};

TEST_P(Tow, PutsTheBusAtTheLastCheckpoint) {
    EnterCore();
    // Moves the bus away from the origin first. Otherwise the case without a checkpoint would pass
    // even if the tow did nothing.
    BusElementAssistant::_Instance.Get()->transform().SetPositionAndRotation({9.0f, 0.0f, 90.0f}, Quat::Identity);
    // Saved after the core has settled, so the restore at the start of a drive can't be what puts
    // the bus there. No frame runs after the tow either: the move takes effect within the call.
    if (GetParam().saved) SaveStoreManager::LastPosition({3.0f, 0.0f, 120.0f});
    Manager().MoveBusPosition();
    EXPECT_EQ(BusPosition(), GetParam().bus);
}

INSTANTIATE_TEST_SUITE_P(MapManager, Tow,
                         ::testing::Values(TowCase{"ToTheCheckpoint", true, {3.0f, 0.0f, 120.0f}},
                                           TowCase{"WithNoCheckpointToTheOrigin", false, {0.0f, 0.0f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ak::test
