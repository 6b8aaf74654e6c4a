// Level of detail of merged static scenery, without a display: each batch's level by its
// distance from the eye and the engine's quality, and an object registered through AddToLODList
// bringing its own meshes and distances into its batch.
#include <gtest/gtest.h>

#include <string>

#include "app/render/DrawList.h"
#include "app/render/MeshStore.h"
#include "app/render/SceneCollector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "game/world/AddToLODList.h"

namespace ak::test {
namespace {

struct Stage {
    Runtime runtime;
    MeshStore meshes;
    DrawList list;
    std::shared_ptr<Material> stone = std::make_shared<Material>("Stone");

    Stage() { stone->SetColor({0.6f, 0.6f, 0.6f, 1.0f}); }
    GameObject& Add(const Vector3& at, const Mesh& mesh) {
        GameObject& o = GameObject::Create("Scenery");
        o.SetStatic(true);
        o.transform().SetPosition(at);
        o.AddComponent<MeshFilter>().mesh = mesh;
        o.AddComponent<MeshRenderer>().SetSharedMaterial(stone);
        return o;
    }
    // The eye `distance` metres in front of the batch's box (along -z), as the main camera sees.
    int LevelAt(float distance, int quality) {
        list.Build(RenderWorld::Current().renderers(), {}, meshes, {0, 0, 0});
        const Bounds& box = list.batches().front().mesh().bounds;
        list.ChooseLevels({box.center().x, box.center().y, box.min().z - distance}, quality);
        return list.batches().front().level;
    }
    std::size_t Indices(const Mesh& mesh) { return meshes.Data(meshes.Id(mesh)).indices.size(); }
};

struct LevelCase {
    const char* name;
    int quality;
    float distance;
    int level;
    float from = -1.0f;  // where the eye stood first (at high quality), if anywhere
};

class StaticLod : public ::testing::TestWithParam<LevelCase> {};

TEST_P(StaticLod, ABatchTakesTheLevelOfItsDistanceAndQuality) {
    const LevelCase c = GetParam();
    Stage s;
    s.Add({2, 0, 2}, Mesh::Sphere(1.5f));
    s.Add({6, 0, 2}, Mesh::Sphere(1.5f));
    if (c.from >= 0.0f) s.LevelAt(c.from, 2);
    EXPECT_EQ(s.LevelAt(c.distance, c.quality), c.level);
}

INSTANTIATE_TEST_SUITE_P(
    DrawList, StaticLod,
    ::testing::Values(LevelCase{"HighNear", 2, 10.0f, 0}, LevelCase{"HighMiddle", 2, 80.0f, 1},
                      LevelCase{"HighFar", 2, 200.0f, 2},
                      LevelCase{"HighAtTheFirstDistanceStays", 2, DrawList::LOD_DISTANCE1, 1, 80.0f},
                      LevelCase{"HighBackNear", 2, 10.0f, 0, 200.0f}, LevelCase{"MediumNear", 1, 10.0f, 1},
                      LevelCase{"MediumMiddle", 1, 80.0f, 2}, LevelCase{"LowFarStaysFull", 0, 200.0f, 0},
                      LevelCase{"LowStaysWhereItWas", 0, 10.0f, 2, 200.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StaticLodLevels, SimplifiedLevelsAreSmallerAndCoverTheSamePlace) {
    Stage s;
    for (int i = 0; i < 8; ++i) s.Add({static_cast<float>(i) * 8.0f, 3, 4}, Mesh::Sphere(6.0f));
    s.LevelAt(10.0f, 2);
    const StaticBatch& b = s.list.batches().front();
    EXPECT_LT(b.levels[1].indices.size(), b.levels[0].indices.size());
    EXPECT_LT(b.levels[2].indices.size(), b.levels[1].indices.size());
    EXPECT_GT(b.levels[2].indices.size(), 0u);
    for (const MeshData& level : b.levels) {
        EXPECT_TRUE(b.mesh().bounds.Contains(level.bounds.center()));
        EXPECT_EQ(level.subMeshes.size(), 1u);
        EXPECT_EQ(level.subMeshes.front().indexCount, level.indices.size());
    }
}

// A static object 4 × 3 × 10 m with its own medium and low meshes, registered through
// AddToLODList, 200 m from the main camera: after the first pass its distances are 250 and 375 m.
TEST(StaticLodLevels, ARegisteredObjectBringsItsOwnMeshesAndDistancesAndItsSwapsRebuildNothing) {
    Stage s;
    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag(Camera::MAIN_CAMERA_TAG);
    eye.AddComponent<Camera>();
    eye.transform().SetPosition({0, 0, -200});
    const Mesh full = Mesh::Box({4, 3, 10}), medium = Mesh::Sphere(2.0f), low = Mesh::Cylinder(1.0f, 3.0f);
    GameObject& wagon = s.Add({0, 0, 0}, full);
    AddToLODList& lod = wagon.AddComponent<AddToLODList>();
    lod.lod1 = medium;
    lod.lod2 = low;
    lod.lodDistance1 = 250.0f;
    lod.lodDistance2 = 375.0f;
    s.runtime.Tick(0.02f);
    s.runtime.Tick(0.02f);
    ASSERT_EQ(lod.lodData->lodDistance2, 375.0f);

    EXPECT_EQ(s.LevelAt(200.0f, 2), 0) << "its own distances, not the batch's defaults";
    EXPECT_EQ(s.LevelAt(300.0f, 2), 1);
    EXPECT_EQ(s.LevelAt(400.0f, 2), 2);
    const StaticBatch& b = s.list.batches().front();
    EXPECT_EQ(b.levels[0].indices.size(), s.Indices(full));
    EXPECT_EQ(b.levels[1].indices.size(), s.Indices(medium));
    EXPECT_EQ(b.levels[2].indices.size(), s.Indices(low));

    const int generation = s.list.batchGeneration();
    eye.transform().SetPosition({0, 0, -300});
    s.runtime.Tick(0.02f);
    ASSERT_EQ(wagon.GetComponent<MeshFilter>()->mesh, medium) << "the level of detail swaps the object's mesh";
    s.LevelAt(300.0f, 2);
    EXPECT_EQ(s.list.batchGeneration(), generation) << "the swapped mesh holder rebuilt the batches";
}

}  // namespace
}  // namespace ak::test
