/*
 * Loads a scene holding one MeshRow and checks the children it makes: their names, places, turns,
 * mesh and materials. The scene finds materials by name, so the fixture fills the library before
 * the test writes and loads the scene.
 */
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "tests/engine/scene/SceneFixture.h"

namespace ak::test {
namespace {

class MeshRowTest : public SceneFixture {
protected:
    MeshRowTest() {
        // Registered before any scene is loaded, so that the loader can resolve the "MeshRow" type
        // name.
        RegisterRenderTypes();
        EXPECT_TRUE(MaterialLibrary::Current().Parse(R"({"materials": [{"name": "Pole"}, {"name": "Glow"}]})", "m.json"));
    }
};

TEST_F(MeshRowTest, LinesUpStaticCopiesSharingTheMaterials) {
    WriteScene("Street", R"({"objects": [{"name": "Lamps", "static": true, "position": [5, 0, 100], "rotation": [0, 90, 0],
      "components": [{"type": "MeshRow", "fields": {"mesh": "Cube", "materials": ["Pole", "Glow"], "count": 3,
                      "step": [0, 0, 30], "rotation": [0, 180, 0], "turnStep": [0, 10, 0]}}]}]})");
    Scene* scene = SceneManager::LoadScene("Street");
    ASSERT_NE(scene, nullptr) << LogText();
    Transform& row = Find(*scene, "Lamps").transform();
    ASSERT_EQ(row.childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const Transform& copy = row.GetChild(i);
        EXPECT_EQ(copy.gameObject().name(), "Lamps-" + std::to_string(i));
        EXPECT_TRUE(copy.gameObject().isStatic());
        // The row is turned 90 degrees about y, so its local z step of 30 runs along world x: the
        // copies stand at x = 5, 35 and 65, all at z = 100.
        EXPECT_TRUE(Vec3::Approximately(copy.position(), {5.0f + 30.0f * static_cast<float>(i), 0, 100}, 1e-3f))
            << "steps run in the row's own space";
        // Rotation is the start and turnStep is added per copy: 180, 190 and 200 degrees.
        EXPECT_TRUE(Quat::Approximately(copy.localRotation(), Quat::Euler(0, 180.0f + 10.0f * static_cast<float>(i), 0)));
        EXPECT_EQ(copy.gameObject().GetComponent<MeshFilter>()->mesh, Mesh::Box());
        const auto& materials = copy.gameObject().GetComponent<MeshRenderer>()->sharedMaterials;
        ASSERT_EQ(materials.size(), 2u);
        // Compares with the library's own entry, so a copy of the material would not pass.
        EXPECT_EQ(materials[1], MaterialLibrary::Current().Find("Glow"));
    }
}

}  // namespace
}  // namespace ak::test
