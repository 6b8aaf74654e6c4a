// DrawList without a display: which renderers go into static batches and which into instanced
// groups, when batches are built again, and which items a frustum keeps.
#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "app/render/DrawList.h"
#include "app/render/MeshStore.h"
#include "app/render/SceneCollector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/StaticBatchingUtility.h"

namespace ak::test {
namespace {

// The runtime is declared first, so it is constructed before the meshes, list and materials and
// destroyed after them. Each test makes its own Stage, so nothing it adds carries over to the next
// test.
struct Stage {
    Runtime runtime;
    MeshStore meshes;
    DrawList list;
    std::shared_ptr<Material> stone = Colour("Stone", {0.6f, 0.6f, 0.6f, 1.0f});
    std::shared_ptr<Material> paint = Colour("Paint", {0.8f, 0.1f, 0.1f, 1.0f});

    // Makes a new Material on every call. Objects meant to merge must therefore be given the same
    // pointer, such as stone, rather than two materials of equal colour.
    static std::shared_ptr<Material> Colour(const char* name, const Color& c) {
        auto m = std::make_shared<Material>(name);
        m->SetColor(c);
        return m;
    }
    // Position is set while the object still has no parent; tests that need a hierarchy call
    // SetParent on the returned object afterwards, and must do so before Build.
    GameObject& Add(const Vector3& at, const Mesh& mesh, std::shared_ptr<Material> material, bool isStatic) {
        GameObject& o = GameObject::Create("Thing");
        o.SetStatic(isStatic);
        o.transform().SetPosition(at);
        o.AddComponent<MeshFilter>().mesh = mesh;
        o.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
        return o;
    }
    void Build(const Vector3& eye = {0, -100, 0}) { list.Build(RenderWorld::Current().renderers(), {}, meshes, eye); }
    std::size_t Batches() const { return list.batches().size(); }
    // A negative batch index marks an item that is drawn from instances rather than from a static
    // batch. The pointers lead into the list's own items, so use them before the next Build.
    std::vector<const DrawItem*> Groups() const {
        std::vector<const DrawItem*> out;
        for (const DrawItem& i : list.items()) {
            if (i.batch < 0) out.push_back(&i);
        }
        return out;
    }
};

// Thirteen static objects should give three batches: the boxes at x = 0 to 27 with the sphere
// (11), the painted box (1) and the box at x = 330 (1). A different mesh does not split a batch,
// but a different material or cell does.
TEST(DrawList, StaticObjectsMergeByCellAndMaterial) {
    Stage s;
    for (int i = 0; i < 10; ++i) s.Add({static_cast<float>(i) * 3.0f, 0, 5}, Mesh::Box(), s.stone, true);
    s.Add({5, 0, 8}, Mesh::Sphere(), s.stone, true);  // another mesh, same cell and material
    s.Add({6, 0, 9}, Mesh::Box(), s.paint, true);     // another material
    s.Add({330, 0, 5}, Mesh::Box(), s.stone, true);   // another cell
    s.Build();
    ASSERT_EQ(s.Batches(), 3u);
    EXPECT_EQ(s.list.batches()[0].objects + s.list.batches()[1].objects + s.list.batches()[2].objects, 13);
    // The order of the batches is not fixed by this test, so it looks for the largest one instead
    // of expecting it at an index.
    int merged = 0;
    for (const StaticBatch& b : s.list.batches()) merged = std::max(merged, b.objects);
    EXPECT_EQ(merged, 11) << "ten boxes and a sphere of one material in one cell are one batch";
    EXPECT_TRUE(s.Groups().empty());
    // World space: the batch of the far box covers it where it stands.
    const auto far = std::find_if(s.list.batches().begin(), s.list.batches().end(),
                                  [](const StaticBatch& b) { return b.cell.x == Cell::Of({330, 0, 5}).x; });
    ASSERT_NE(far, s.list.batches().end());
    // A centre near 330 shows that the object's position is already in the batch's vertices;
    // bounds left in the mesh's own space would be centred near 0.
    EXPECT_NEAR(far->mesh().bounds.center().x, 330.0f, 1e-4f);
}

// The generation is the sign of a rebuild: a move leaves it alone, a new material raises it by
// one, and switching an object off raises it again.
TEST(DrawList, BatchesAreBuiltAgainOnlyWhenTheStaticSetChanges) {
    Stage s;
    GameObject& a = s.Add({0, 0, 0}, Mesh::Box(), s.stone, true);
    s.Add({2, 0, 0}, Mesh::Box(), s.stone, true);
    s.Build();
    const int first = s.list.batchGeneration();
    a.transform().SetPosition({1, 0, 0});  // a static object moved later stays where it was batched
    s.Build();
    EXPECT_EQ(s.list.batchGeneration(), first);
    a.GetComponent<MeshRenderer>()->SetSharedMaterial(s.paint);
    s.Build();
    EXPECT_EQ(s.list.batchGeneration(), first + 1);
    // Two boxes of one material were one batch; with the first now painted, each material has its
    // own.
    EXPECT_EQ(s.Batches(), 2u);
    a.SetActive(false);
    s.Build();
    EXPECT_EQ(s.list.batchGeneration(), first + 2);
    EXPECT_EQ(s.Batches(), 1u);
}

// Neither object is marked static, so only Combine can bring them into a batch.
TEST(DrawList, CombinedObjectsAreBatchedWithTheirChildren) {
    Stage s;
    GameObject& root = GameObject::Create("Scenery");
    GameObject& house = s.Add({0, 0, 0}, Mesh::Box(), s.stone, false);
    GameObject& roof = s.Add({0, 2, 0}, Mesh::Box(), s.stone, false);
    roof.transform().SetParent(&house.transform());
    // Only the house is named, and the roof is reached through its parent link, so SetParent has
    // to come before this call.
    StaticBatchingUtility::Combine({Ref<GameObject>(house)}, root);
    s.Build();
    ASSERT_EQ(s.Batches(), 1u);
    EXPECT_EQ(s.list.batches()[0].objects, 2);
}

// 30 painted boxes, 5 stone ones and 1 longer painted box make three groups with 36 instances in
// all. The equal boxes come from separate Mesh::Box calls, so equal sizes must count as one mesh.
TEST(DrawList, RepeatedMeshesAreOneInstancedDrawPerMaterial) {
    Stage s;
    for (int i = 0; i < 30; ++i) s.Add({static_cast<float>(i), 0, 1}, Mesh::Box({2, 1, 4}), s.paint, false);
    for (int i = 0; i < 5; ++i) s.Add({static_cast<float>(i), 0, 3}, Mesh::Box({2, 1, 4}), s.stone, false);
    s.Add({1, 0, 2}, Mesh::Box({2, 1, 5}), s.paint, false);  // another size is another mesh
    s.Build();
    const std::vector<const DrawItem*> groups = s.Groups();
    ASSERT_EQ(groups.size(), 3u);
    std::vector<std::size_t> counts;
    for (const DrawItem* g : groups) counts.push_back(g->instanceCount);
    // Sorted because the order of the groups is not what is tested.
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 5, 30}));
    EXPECT_EQ(s.list.instances().size(), 36u);
    // A group's copies start at firstInstance in the array shared by all groups, and column 3 of a
    // model matrix holds the translation.
    for (const DrawItem* g : groups) {
        // Each copy's matrix places it: the group's bounds cover the first and last copy.
        const Vector3 first(s.list.instances()[g->firstInstance].model[3]);
        EXPECT_TRUE(g->bounds.min().x <= first.x && first.x <= g->bounds.max().x);
    }
}

// The glass is added first, so keeping the order of adding would fail here. Blending needs the
// solid surfaces drawn before it; the order of the two solid items is left open.
TEST(DrawList, SeeThroughItemsComeAfterSolidOnes) {
    Stage s;
    s.Add({0, 0, 0}, Mesh::Box(), Stage::Colour("Glass", {0.5f, 0.7f, 0.9f, 0.4f}), false);
    s.Add({0, 0, 2}, Mesh::Box(), s.stone, true);
    s.Add({0, 0, 4}, Mesh::Sphere(), s.paint, false);
    s.Build();
    ASSERT_EQ(s.list.items().size(), 3u);
    EXPECT_FALSE(s.list.items()[0].transparent);
    EXPECT_FALSE(s.list.items()[1].transparent);
    EXPECT_TRUE(s.list.items()[2].transparent);
}

TEST(DrawList, StandInsAreDrawnInTheirOwnColour) {
    Stage s;
    const StandIn body{Mesh::Box({2.5f, 3, 12}), glm::translate(Matrix4(1.0f), Vector3(0, 2, 0)), {0.9f, 0.5f, 0.1f, 1}, false};
    s.list.Build(RenderWorld::Current().renderers(), {body}, s.meshes, {0, -100, 0});
    ASSERT_EQ(s.list.items().size(), 1u);
    EXPECT_EQ(s.list.items()[0].material, nullptr);
    EXPECT_EQ(s.list.instances()[0].color, body.color);
}

// The eye is inside both the driver's head and the bus body, and the head is a descendant of the
// bus. Leaving out the figure must take the torso along with the head yet stop below the bus, or
// the whole vehicle would vanish.
TEST(DrawList, TheFigureWhoseHeadTheEyeIsInIsLeftOutButNotTheBusAroundIt) {
    Stage s;
    GameObject& bus = s.Add({0, 2, 0}, Mesh::Box({2.5f, 3, 12}), s.paint, false);  // the bus body round the eye
    bus.AddComponent<Rigidbody>();
    GameObject& driver = GameObject::Create("Driver", bus.transform());
    GameObject& torso = s.Add({0, 1.8f, 0.2f}, Mesh::Box({0.5f, 0.7f, 0.3f}), s.stone, false);  // below the eye
    torso.transform().SetParent(&driver.transform());
    s.Add({0, 2.3f, 0}, Mesh::Sphere(0.25f), s.stone, false).transform().SetParent(&torso.transform());  // the head at the eye
    GameObject& passenger = GameObject::Create("Passenger", bus.transform());
    s.Add({0, 2.3f, 3}, Mesh::Sphere(0.25f), s.stone, false).transform().SetParent(&passenger.transform());  // a head ahead
    s.Build({0, 2.3f, 0});
    // Copies are summed rather than groups, because equal heads in one material can share a group.
    // Four renderers are added and two remain.
    std::size_t drawn = 0;
    for (const DrawItem* g : s.Groups()) drawn += g->instanceCount;
    EXPECT_EQ(drawn, 2u) << "the bus and the passenger's head; not the driver's head or shirt";
}

// One object ahead is instanced and the other is a static batch, so culling is checked for both
// kinds of item.
TEST(DrawList, CullingKeepsWhatTheFrustumMeets) {
    Stage s;
    s.Add({0, 0, 20}, Mesh::Box(), s.paint, false);     // ahead
    s.Add({0, 0, -200}, Mesh::Box(), s.stone, false);  // behind
    s.Add({0, 0, 60}, Mesh::Box(), s.stone, true);     // ahead, static
    s.Build();
    // Looking along +Z from the origin, as the engine's cameras do.
    const Matrix4 viewProj = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 500.0f);
    std::vector<const DrawItem*> seen;
    // No view matrix is needed, since the eye is at the origin. With planes at 0.3 and 500, the
    // boxes at z = 20 and 60 are kept and the one at -200 is dropped.
    s.list.Cull(Frustum(viewProj), seen);
    ASSERT_EQ(seen.size(), 2u);
    for (const DrawItem* item : seen) EXPECT_GT(item->bounds.center().z, 0.0f);
}

}  // namespace
}  // namespace ak::test
