#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/MapManager.h"
#include "game/infra/GameTypes.h"
#include "game/road/TownDetector.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

// A town's edge as a city scene wires it (enter: LoadMap, exit: RemovingMap) beside a map
// manager, and the road scene it streams, in a content folder of the test's own. The bus is a
// body tagged "Player" that the test moves into the zone at the origin and out again.
struct TownEdge : GameFixture, ::testing::Test {
    std::filesystem::path root = data.Path() / "content";
    GameObject* bus = nullptr;

    void SetUp() override {
        RegisterGameTypes();
        std::filesystem::create_directories(root / "scenes");
        Write("build.json", R"({"scenes": ["Edge", "Road"]})");
        Write("scenes/Edge.json", R"({"objects": [
          {"name": "Map", "components": [{"type": "MapManager"}]},
          {"name": "TownDetector", "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [20, 8, 20]}},
            {"type": "TownDetector", "fields": {"connectionScene": "Road",
              "OnPlayerEnter": [{"target": "#TownDetector", "operation": "LoadMap"}],
              "OnPlayerExit": [{"target": "#TownDetector", "operation": "RemovingMap"}]}}]}]})");
        Write("scenes/Road.json", R"({"objects": [{"name": "RoadGround"}]})");
        SceneManager::SetContentRoot(root);
        ASSERT_NE(SceneManager::LoadScene("Edge"), nullptr);
        bus = &GameObject::Create("Bus");
        bus->SetTag("Player");
        bus->transform().SetPosition(Away());
        bus->AddComponent<Rigidbody>().SetKinematic(true);
        bus->AddComponent<BoxCollider>().SetSize({2.5f, 3.0f, 12.0f});
        Frames(1);
    }
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    static Vector3 Away() { return {0, 0, 100}; }
    void Enter() {
        bus->transform().SetPosition(Vec3::Zero);
        Frames(8);  // the load takes three frames
    }
    void Leave() {
        bus->transform().SetPosition(Away());
        Frames(1);
    }
    int Loaded(const std::string& name) const {
        const auto scenes = rt.Scenes();
        return static_cast<int>(std::count_if(scenes.begin(), scenes.end(), [&](const Scene* s) {
            return s->isLoaded() && s->name() == name;
        }));
    }
    // The road scene's object as one load of it made it; absent once that load is gone.
    Ref<GameObject> RoadGround() const {
        const Scene* road = rt.FindScene("Road");
        if (!road || !road->isLoaded() || road->rootObjects().empty()) return {};
        return Ref<GameObject>(road->rootObjects().front());
    }
};

TEST_F(TownEdge, EnteringLoadsTheRoadAndLeavingUnloadsItFiveSecondsLater) {
    Enter();
    EXPECT_EQ(Loaded("Road"), 1);
    EXPECT_TRUE(MapManager::IsLoaded("Road"));
    Leave();
    Seconds(4.9f);
    EXPECT_EQ(Loaded("Road"), 1) << "still there until 5 s have passed";
    Seconds(0.2f);
    Frames(2);
    EXPECT_EQ(Loaded("Road"), 0);
    EXPECT_FALSE(MapManager::IsLoaded("Road"));
}

struct ReturnCase {
    const char* name;
    float secondsAway;
    bool sameLoad;  // the scene stayed; false: unloaded meanwhile and loaded anew
};

class Return : public TownEdge, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(Return, WithinFiveSecondsKeepsTheRoadAndLaterLoadsItAnew) {
    Enter();
    const Ref<GameObject> first = RoadGround();
    ASSERT_TRUE(first.Get());
    Leave();
    Seconds(GetParam().secondsAway);
    EXPECT_EQ(Loaded("Road"), GetParam().sameLoad ? 1 : 0);
    Enter();
    Seconds(10);  // long past any unload that was pending
    EXPECT_EQ(Loaded("Road"), 1);
    EXPECT_EQ(first.Get() != nullptr, GetParam().sameLoad);
    EXPECT_TRUE(RoadGround().Get());
    EXPECT_EQ(std::count(MapManager::loadedMap.begin(), MapManager::loadedMap.end(), "Road"), 1);
}

INSTANTIATE_TEST_SUITE_P(TownDetector, Return,
                         ::testing::Values(ReturnCase{"AfterThreeSeconds", 3.0f, true},
                                           ReturnCase{"AfterSixSeconds", 6.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ak::test
