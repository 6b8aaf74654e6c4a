/*
 * Checks the small scene components one by one, most of them driven by switching their object on
 * and off, the rest by running frames or calling them directly. Where enabling matters, the object
 * is created inactive, its component fields and listeners are filled in, and only then is it
 * activated, so that enabling finds everything in place. Results are read back from listener
 * counters, transforms, shared materials or the component's own lists.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/UIManager.h"
#include "game/world/AtlasUV.h"
#include "game/world/AutoMovimientoMedusa.h"
#include "game/world/DisabledBehaviour.h"
#include "game/world/EnabledBehaviour.h"
#include "game/world/LODDetector.h"
#include "game/world/PerformanceTest.h"
#include "game/world/RandomMat.h"
#include "game/world/TreeContainer.h"
#include "game/world/VisibilityBehaviour.h"
#include "tests/game/GameFixture.h"

namespace ak::test {
namespace {

// Each test gets the game fixture's runtime, with a helper for objects that must be configured
// before they are enabled.
struct Scenery : GameFixture, ::testing::Test {
    // The object is switched off before any component is added, so enabling happens only at the
    // test's own SetActive(true).
    static GameObject& Inactive(const char* name) {
        GameObject& o = GameObject::Create(name);
        o.SetActive(false);
        return o;
    }
};

TEST_F(Scenery, TheHudsTreeToggleFlipsTheTreesWhileTheContainerIsEnabled) {
    auto& hud = GameObject::Create("HUD").AddComponent<UIManager>();
    GameObject& trees = GameObject::Create("Trees");
    GameObject& holder = Inactive("TreeContainer");
    holder.AddComponent<TreeContainer>().container = &trees;
    holder.SetActive(true);
    hud.ToggleTree();
    EXPECT_FALSE(trees.activeSelf());
    hud.ToggleTree();
    EXPECT_TRUE(trees.activeSelf());
    holder.SetActive(false);
    // The second toggle left the trees on, so a container that still listened would switch them
    // off here and fail the check.
    hud.ToggleTree();
    EXPECT_TRUE(trees.activeSelf()) << "not listening while disabled";
}

TEST_F(Scenery, EventComponentsRunTheirListsEachTimeTheyAreSwitched) {
    GameObject& o = Inactive("Events");
    auto& enabled = o.AddComponent<EnabledBehaviour>();
    auto& disabled = o.AddComponent<DisabledBehaviour>();
    auto& lod = o.AddComponent<LODDetector>();
    int on = 0, off = 0, exits = 0;
    enabled.onEnabled.AddListener([&] { ++on; });
    disabled.onDisabled.AddListener([&] { ++off; });
    lod.OnPlayerExit.AddListener([&] { ++exits; });
    // Two rounds tell a list that runs at every switch from one that runs only the first time. The
    // object starts inactive, so each round holds exactly one enabling and one disabling.
    for (int i = 0; i < 2; ++i) {
        o.SetActive(true);
        o.SetActive(false);
    }
    EXPECT_EQ(on, 2);
    EXPECT_EQ(off, 2);
    EXPECT_EQ(exits, 2) << "the level-of-detail detector starts as if the bus had left";
}

TEST_F(Scenery, VisibilityFollowsTheCamera) {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag(Camera::MAIN_CAMERA_TAG);
    eye.AddComponent<Camera>();
    GameObject& o = GameObject::Create("Seen");
    // Ten units along z from the camera, which stays at its default place; the later move to -10
    // puts the box at the same distance behind it.
    o.transform().SetPosition({0.0f, 0.0f, 10.0f});
    o.AddComponent<MeshFilter>().mesh = Mesh::Box();
    o.AddComponent<MeshRenderer>();
    auto& v = o.AddComponent<VisibilityBehaviour>();
    int seen = 0, unseen = 0;
    v.OnVisible.AddListener([&] { ++seen; });
    v.OnInvisible.AddListener([&] { ++unseen; });
    Frames(2);
    // The event marks the change and is not repeated while the box stays in view: two frames still
    // count one.
    EXPECT_EQ(seen, 1);
    o.transform().SetPosition({0.0f, 0.0f, -10.0f});
    Frames(2);
    EXPECT_EQ(unseen, 1);
}

TEST_F(Scenery, RandomMatPutsOneDrawnMaterialOnEveryRenderer) {
    // A fixed seed makes the draws the same in each run. With three equally likely materials, 30
    // draws would miss one of them with a chance of about 3 * (2/3)^30, or 1 in 64,000.
    Random::InitState(3u);
    std::vector<std::shared_ptr<Material>> mats;
    for (const char* name : {"StripeRed", "StripeWhite", "StripeBlue"}) mats.push_back(MaterialLibrary::Current().Find(name));
    // A missing material would be a null entry, and the comparisons below would then say nothing
    // about the draw, so the test stops here.
    ASSERT_TRUE(mats[0] && mats[1] && mats[2]);
    GameObject& car = Inactive("Car");
    std::vector<MeshRenderer*> parts;
    for (int i = 0; i < 2; ++i) parts.push_back(&GameObject::Create("Part", car.transform()).AddComponent<MeshRenderer>());
    auto& random = car.AddComponent<RandomMat>();
    random.mats = mats;
    random.rend = {parts[0], parts[1]};
    std::set<const Material*> chosen;
    // The draw belongs to enabling, so the car is switched on anew for each one. Both parts are
    // compared every time, since a separate draw for each part would agree now and then by chance.
    for (int i = 0; i < 30; ++i) {
        car.SetActive(true);
        EXPECT_EQ(parts[0]->sharedMaterial(), parts[1]->sharedMaterial());
        chosen.insert(parts[0]->sharedMaterial().get());
        car.SetActive(false);
    }
    EXPECT_EQ(chosen.size(), 3u) << "every material comes up, the last one too";
}

TEST_F(Scenery, AWandererMovesTowardsItsTargetAndANewTargetReplacesTheMove) {
    GameObject& o = GameObject::Create("Medusa");
    auto& m = o.AddComponent<AutoMovimientoMedusa>();
    m.smoothing = 5.0f;
    // The component picks its first target by itself once it runs, so a frame has to pass before
    // the target is read.
    Frames(1);
    const Vector3 first = m.Target();
    EXPECT_LE(std::abs(first.x), AutoMovimientoMedusa::RANGE);
    EXPECT_LE(std::abs(first.z), AutoMovimientoMedusa::RANGE);
    EXPECT_EQ(first.y, 0.0f);
    m.Target({20.0f, 0.0f, 0.0f});
    Seconds(2.0f);
    // The mover may rest anywhere within ARRIVED of the target, so that distance is allowed, with
    // 0.01 for rounding.
    EXPECT_LT(Vec3::Distance(o.transform().position(), {20.0f, 0.0f, 0.0f}), AutoMovimientoMedusa::ARRIVED + 0.01f)
        << "it arrives at the new target";
}

TEST_F(Scenery, AtlasUVMapsTheMeshsPointsIntoItsCellAndLeavesTheMeshAlone) {
    GameObject& o = Inactive("Sign");
    auto& filter = o.AddComponent<MeshFilter>();
    filter.mesh = *MeshLibrary::Current().Find("CrossingPost");
    auto& atlas = o.AddComponent<AtlasUV>();
    // The order matters: the filter is found first, GetUV then reads the mesh's points into
    // originalUV, and RepositionUV computes newUV from them and the cell indices.
    atlas.SetMeshFilter();
    atlas.xIndex = 2;
    atlas.yIndex = 3;
    atlas.GetUV();
    atlas.RepositionUV();
    ASSERT_FALSE(atlas.originalUV.empty());
    ASSERT_EQ(atlas.newUV.size(), atlas.originalUV.size());
    for (std::size_t i = 0; i < atlas.newUV.size(); ++i) {
        // A cell is a quarter of the atlas wide and high, so column 2 starts at 2 * 0.25 = 0.5 and
        // row 3 at 0.75. A point (0.4, 0.4) lands at (0.6, 0.85).
        EXPECT_FLOAT_EQ(atlas.newUV[i].x, 0.25f * atlas.originalUV[i].x + 0.5f);
        EXPECT_FLOAT_EQ(atlas.newUV[i].y, 0.25f * atlas.originalUV[i].y + 0.75f);
    }
    o.SetActive(true);
    // Reads the mesh again after enabling. Had enabling written the mapped points to it,
    // originalUV would now equal newUV.
    atlas.GetUV();
    EXPECT_NE(atlas.originalUV, atlas.newUV) << "enabling writes nothing to the mesh";
}

TEST_F(Scenery, PerformanceTestStepsTheCameraRound) {
    GameObject& eye = GameObject::Create("Main Camera");
    // The performance component is never handed this camera, so the tag is what marks it as the
    // one to move.
    eye.SetTag(Camera::MAIN_CAMERA_TAG);
    eye.AddComponent<Camera>();
    auto& perf = GameObject::Create("Perf").AddComponent<PerformanceTest>();
    perf.camPos = {{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}};
    // The index moves on before the camera is placed: the first call goes to the second position,
    // x = 2, and the next one wraps round to the first, x = 1.
    perf.SetCamera();
    EXPECT_EQ(eye.transform().position().x, 2.0f);
    perf.SetCamera();
    EXPECT_EQ(eye.transform().position().x, 1.0f);
}

}  // namespace
}  // namespace ak::test
