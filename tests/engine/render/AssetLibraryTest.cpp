#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "tests/engine/scene/SceneFixture.h"

namespace ak::test {
namespace {

class AssetLibraryTest : public SceneFixture {
protected:
    AssetLibraryTest() {
        RegisterRenderTypes();
        EXPECT_TRUE(MaterialLibrary::Current().Parse(R"({"materials": [
            {"name": "Road", "color": [0.2, 0.2, 0.25], "texture": "asphalt", "textureOffset": [0.5, 0],
             "floats": {"_Blend": 0.25}, "colors": {"_Emission": [1, 1, 0]}}]})", "materials.json"));
        EXPECT_TRUE(MeshLibrary::Current().Parse(R"({"meshes": [
            {"name": "Lane", "primitive": "box", "size": [3.5, 0.1, 50]},
            {"name": "Bumper", "asset": "bumper_a", "center": [0, 0.5, 6], "size": [2.5, 0.6, 0.4]}]})",
                                                 "meshes.json"));
    }
};

TEST_F(AssetLibraryTest, SceneFieldsNameSharedMaterialsAndMeshes) {
    WriteScene("Street", R"({"objects": [
      {"name": "A", "components": [{"type": "MeshFilter", "fields": {"mesh": "Lane"}},
                                   {"type": "MeshRenderer", "fields": {"materials": ["Road"]}}]},
      {"name": "B", "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                                   {"type": "MeshRenderer", "fields": {"materials": ["Road"]}}]}]})");
    Scene* scene = SceneManager::LoadScene("Street");
    ASSERT_NE(scene, nullptr) << LogText();
    const auto* a = Find(*scene, "A").GetComponent<MeshRenderer>();
    const auto* b = Find(*scene, "B").GetComponent<MeshRenderer>();
    ASSERT_EQ(a->sharedMaterials.size(), 1u);
    EXPECT_EQ(a->sharedMaterials[0], b->sharedMaterials[0]) << "one shared material";
    const Material& road = *a->sharedMaterials[0];
    EXPECT_EQ(road.mainTexture(), "asphalt");
    EXPECT_EQ(road.mainTextureOffset(), Vector2(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(road.GetFloat("_Blend"), 0.25f);
    EXPECT_EQ(road.GetColor("_Emission"), (Color{1, 1, 0, 1}));
    EXPECT_EQ(Find(*scene, "A").GetComponent<MeshFilter>()->mesh, Mesh::Box({3.5f, 0.1f, 50.0f}));
    EXPECT_EQ(Find(*scene, "B").GetComponent<MeshFilter>()->mesh, Mesh::Box());
}

TEST_F(AssetLibraryTest, AnUnknownAssetNameIsAnErrorOfTheFile) {
    WriteScene("Bad", R"({"objects": [{"name": "A", "components": [
      {"type": "MeshRenderer", "fields": {"materials": ["Road", "Gravel"]}}]}]})");
    EXPECT_EQ(SceneManager::LoadScene("Bad"), nullptr);
    EXPECT_TRUE(log_.Contains("no material named 'Gravel'")) << LogText();
    EXPECT_TRUE(log_.Contains("/objects/0/components/0/fields/materials/1")) << LogText();
}

TEST_F(AssetLibraryTest, ABadLibraryFileAddsNothingAndNamesThePlace) {
    EXPECT_FALSE(MeshLibrary::Current().Parse(R"({"meshes": [{"name": "Ok", "primitive": "box"},
                                                             {"name": "Odd", "primitive": "torus"}]})",
                                              "meshes.json"));
    EXPECT_FALSE(MeshLibrary::Current().Find("Ok").has_value());
    EXPECT_TRUE(log_.Contains("meshes.json: /meshes/1/primitive: expected")) << LogText();
}

}  // namespace
}  // namespace ak::test
