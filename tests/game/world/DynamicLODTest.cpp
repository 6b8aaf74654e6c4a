/*
 * Checks which of an object's three meshes is shown as its distance, the quality level and its
 * renderer's state change. LodStage supplies a main camera and objects registered through
 * AddToLODList; a test then lets frames or seconds pass, so that the manager's repeated pass can
 * act, and reads the mesh from the object's filter. The switching distances follow from the size
 * of the mesh, which is why the stage's meshes share one size. The last test covers the manager's
 * set-up, static batching and single pass routine when a scene is loaded additively.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/StaticBatchingUtility.h"
#include "engine/scene/SceneManager.h"
#include "game/infra/GameTypes.h"
#include "game/world/AddToLODList.h"
#include "game/world/DynamicLOD.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

// An object 4 m wide, 3 m high and 10 m long (16 + 9 + 100 = 125: distances 250 and 375), its
// medium and low meshes of the same size, registered through AddToLODList; the main camera at
// the origin looking along z.
struct LodStage : GameFixture {
    // The distances are two and three times the sum of the squared sides: 125 gives 250 and 375.
    // Equal bounds on the medium and low meshes keep that sum the same whichever mesh is showing.
    static inline const Vector3 SIZE{4.0f, 3.0f, 10.0f};
    const Mesh full = Mesh::Box(SIZE);
    const Mesh medium = Mesh::Asset("Medium", Bounds(Vec3::Zero, SIZE));
    const Mesh low = Mesh::Asset("Low", Bounds(Vec3::Zero, SIZE));

    LodStage() {
        GameObject& eye = GameObject::Create("Main Camera");
        // Created with the stage, so the tagged camera is there before an object is registered;
        // its place at the origin makes an object's z its distance.
        eye.SetTag(Camera::MAIN_CAMERA_TAG);
        eye.AddComponent<Camera>();
    }

    // The default distances equal those that SIZE yields, so recalculating them does not move the
    // limits. The filter is returned because its mesh is what the tests read.
    MeshFilter& Registered(float z, bool withMedium, bool withLow, float d1 = 250.0f, float d2 = 375.0f) {
        GameObject& o = GameObject::Create("Lod");
        o.transform().SetPosition({0.0f, 0.0f, z});
        auto& filter = o.AddComponent<MeshFilter>();
        filter.mesh = full;
        o.AddComponent<MeshRenderer>();
        auto& lod = o.AddComponent<AddToLODList>();
        // A mesh that is not wanted is left unset, which is how the manager is shown an object
        // without that level.
        if (withMedium) lod.lod1 = medium;
        if (withLow) lod.lod2 = low;
        lod.lodDistance1 = d1;
        lod.lodDistance2 = d2;
        return filter;
    }
};

struct Lod : LodStage, ::testing::Test {};

// The full mesh's size and the distances it gives (the sum of squares is rounded up).
struct SizeCase {
    Vector3 size;
    float lodDistance1, lodDistance2;
};

class LodDistances : public LodStage, public ::testing::TestWithParam<SizeCase> {};

TEST_P(LodDistances, ComeFromTheSizeAfterTheFirstPass) {
    // Near, so the full mesh shows and its size counts.
    MeshFilter& filter = Registered(1.0f, true, true, 10.0f, 20.0f);
    filter.mesh = Mesh::Box(GetParam().size);
    Frames(3);
    const LODData& e = *filter.GetComponent<AddToLODList>()->lodData;
    EXPECT_EQ(e.lodDistance1, GetParam().lodDistance1);
    EXPECT_EQ(e.lodDistance2, GetParam().lodDistance2);
}

// The half-metre cube tests the rounding: 3 × 0.25 = 0.75 goes up to 1 and gives 2 and 3, where
// the bare sum would give 1.5 and 2.25.
INSTANTIATE_TEST_SUITE_P(DynamicLOD, LodDistances,
                         ::testing::Values(SizeCase{{4.0f, 3.0f, 10.0f}, 250.0f, 375.0f},
                                           SizeCase{{0.5f, 0.5f, 0.5f}, 2.0f, 3.0f}));

TEST_F(Lod, ADestroyedObjectLeavesTheList) {
    MeshFilter& filter = Registered(100.0f, true, true);
    Frames(2);
    DynamicLOD& manager = SingletonRegistry::Get<DynamicLOD>();
    // Neither this test nor LodStage adds a manager; it is fetched from the registry once the
    // object has registered.
    ASSERT_EQ(manager.lodDatas.size(), 1u);
    Destroy(filter.gameObject());
    // Gives the removal a frame to take effect before the list is read.
    Frames(1);
    EXPECT_TRUE(manager.lodDatas.empty());
}

// The engine's quality level, which meshes the object has, its distance, and the mesh shown.
struct LodCase {
    const char* name;
    int quality;
    bool withMedium, withLow;
    float distance;
    const char* shows;  // "full", "medium" or "low"
    // A starting place matters at the exact limits, where the mesh shown depends on the one held
    // before.
    float from = 0.0f;  // where it stood first, if anywhere
};

class LodChoice : public LodStage, public ::testing::TestWithParam<LodCase> {};

TEST_P(LodChoice, ByDistanceAndQuality) {
    const LodCase c = GetParam();
    QualitySettings::SetQualityLevel(c.quality);
    MeshFilter& filter = Registered(c.from > 0.0f ? c.from : c.distance, c.withMedium, c.withLow);
    // Two waits: the first lets the object settle on a mesh where it started, the second lets the
    // manager react to the move. Without a starting place the move changes nothing.
    Seconds(2.5f);
    filter.transform().SetPosition({0.0f, 0.0f, c.distance});
    Seconds(2.5f);
    const std::string shows = c.shows;
    EXPECT_EQ(filter.mesh, shows == "full" ? full : shows == "medium" ? medium : low);
}

// At level 2 the limits themselves belong to neither side: coming from 300, an object at exactly
// 250 or 375 keeps its medium mesh. Level 1 shows medium up close and low further out, using low
// up close if medium is absent. A missing mesh can also mean no change: at 400, level 2 without a
// medium mesh and level 1 without a low one both stay full. At level 0 a visible object keeps the
// full mesh at both distances.
INSTANTIATE_TEST_SUITE_P(
    DynamicLOD, LodChoice,
    ::testing::Values(LodCase{"HighNear", 2, true, true, 100.0f, "full"},
                      LodCase{"HighMiddle", 2, true, true, 300.0f, "medium"},
                      LodCase{"HighFar", 2, true, true, 400.0f, "low"},
                      LodCase{"HighAtTheFirstDistanceStays", 2, true, true, 250.0f, "medium", 300.0f},
                      LodCase{"HighAtTheSecondDistanceStays", 2, true, true, 375.0f, "medium", 300.0f},
                      LodCase{"HighWithoutAMediumMeshStays", 2, false, true, 400.0f, "full"},
                      LodCase{"MediumNear", 1, true, true, 100.0f, "medium"},
                      LodCase{"MediumMiddle", 1, true, true, 300.0f, "low"},
                      LodCase{"MediumFar", 1, true, true, 400.0f, "low"},
                      LodCase{"MediumOnlyALowMesh", 1, false, true, 100.0f, "low"},
                      LodCase{"MediumOnlyAMediumMeshStays", 1, true, false, 400.0f, "full"},
                      LodCase{"LowNear", 0, true, true, 100.0f, "full"},
                      LodCase{"LowFar", 0, true, true, 400.0f, "full"}),
    [](const auto& info) { return std::string(info.param.name); });

// A disabled renderer holds the low mesh, or the medium one without it, at every level.
struct HiddenCase {
    int quality;
    bool withLow;
};

class LodHidden : public LodStage, public ::testing::TestWithParam<HiddenCase> {};

TEST_P(LodHidden, HoldsTheLowMesh) {
    QualitySettings::SetQualityLevel(GetParam().quality);
    // At 10 a visible object would keep its full mesh at levels 2 and 0, so the swap comes from
    // the disabled renderer and not from the distance.
    MeshFilter& filter = Registered(10.0f, true, GetParam().withLow);
    filter.GetComponent<MeshRenderer>()->SetEnabled(false);
    Seconds(2.5f);
    EXPECT_EQ(filter.mesh, GetParam().withLow ? low : medium);
}

INSTANTIATE_TEST_SUITE_P(DynamicLOD, LodHidden,
                         ::testing::Values(HiddenCase{0, true}, HiddenCase{1, true}, HiddenCase{2, true},
                                           HiddenCase{0, false}, HiddenCase{2, false}));

TEST_F(Lod, AnAdditiveLoadRunsTheSetUpAgainWithOnePassRoutine) {
    // The game's types are registered before the scene is loaded further down.
    RegisterGameTypes();
    GameObject& holder = GameObject::Create("LOD");
    holder.SetStatic(true);
    GameObject& wall = GameObject::Create("Wall", holder.transform());
    wall.SetStatic(true);
    // Not marked static, so it must stay out of both the batch and the manager's list of children.
    GameObject::Create("Moving", holder.transform());
    // The manager is added last, when the children it has to collect are already in place.
    DynamicLOD& manager = holder.AddComponent<DynamicLOD>();
    Frames(1);
    ASSERT_EQ(&SingletonRegistry::Get<DynamicLOD>(), &manager);
    ASSERT_EQ(StaticBatchingUtility::Batches().size(), 1u);
    EXPECT_EQ(manager.childrens.size(), 1u) << "only the static child";
    // Counted while one pass routine is running; if the second set-up started another beside it,
    // the count after the load would be higher.
    const std::size_t routines = Runtime::Current().routines().Count();
    // Added before the load, so the repeated set-up has something new to find and the list grows
    // from one child to two.
    GameObject::Create("Wall2", holder.transform()).SetStatic(true);
    ASSERT_NE(SceneManager::LoadScene("SpriteGallery", LoadSceneMode::Additive), nullptr);
    Frames(2);
    EXPECT_EQ(StaticBatchingUtility::Batches().size(), 2u) << "set up once more";
    EXPECT_EQ(manager.childrens.size(), 2u);
    EXPECT_EQ(Runtime::Current().routines().Count(), routines) << "still one pass routine";
}

}  // namespace
}  // namespace ak::test
