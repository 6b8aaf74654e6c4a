/*
 * Fills the material and mesh libraries from JSON text, then checks what scenes get when they name
 * those assets and how bad input is refused. The fixture loads one material and two meshes before
 * each test. Scene tests write a scene file and load it through SceneManager, while the bad-file
 * cases hand their text straight to Parse. Failures are also checked in the captured log, which
 * must give the JSON path of the faulty value.
 */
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
        // Scenes name their components by type, so the render types are registered before any test
        // loads one.
        RegisterRenderTypes();
        // EXPECT is used because gtest's ASSERT macros return from the function and cannot be used
        // in a constructor.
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
    // This compares pointers: both renderers must hold the same Material object, not two equal
    // ones, or a change made through one would not show on the other.
    EXPECT_EQ(a->sharedMaterials[0], b->sharedMaterials[0]) << "one shared material";
    const Material& road = *a->sharedMaterials[0];
    EXPECT_EQ(road.mainTexture(), "asphalt");
    EXPECT_EQ(road.mainTextureOffset(), Vector2(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(road.GetFloat("_Blend"), 0.25f);
    // The file gives three numbers for _Emission; the missing alpha reads as 1.
    EXPECT_EQ(road.GetColor("_Emission"), (Color{1, 1, 0, 1}));
    EXPECT_EQ(Find(*scene, "A").GetComponent<MeshFilter>()->mesh, Mesh::Box({3.5f, 0.1f, 50.0f}));
    // Cube is not among the meshes the fixture parsed, yet the scene may name it and gets the
    // default box.
    EXPECT_EQ(Find(*scene, "B").GetComponent<MeshFilter>()->mesh, Mesh::Box());
}

TEST_F(AssetLibraryTest, AnUnknownAssetNameIsAnErrorOfTheFile) {
    WriteScene("Bad", R"({"objects": [{"name": "A", "components": [
      {"type": "MeshRenderer", "fields": {"materials": ["Road", "Gravel"]}}]}]})");
    // One unknown name fails the whole load, although Road beside it is known. The path expected
    // below ends in 1, the index of Gravel in the materials array.
    EXPECT_EQ(SceneManager::LoadScene("Bad"), nullptr);
    EXPECT_TRUE(log_.Contains("no material named 'Gravel'")) << LogText();
    EXPECT_TRUE(log_.Contains("/objects/0/components/0/fields/materials/1")) << LogText();
}

// One faulty library text and the log line it must cause. The sound entry comes before the faulty
// one, so a parser that stored entries as it read them would be caught.
struct BadLibrary {
    bool materials;    // else meshes
    const char* text;  // its first entry, "Ok", is sound
    const char* line;  // what the log line says after the file's name
};

// Takes WithParamInterface instead of TestWithParam because the fixture already derives from
// ::testing::Test, and TestWithParam would bring in a second copy of that base.
class AssetLibraryBadFile : public AssetLibraryTest, public ::testing::WithParamInterface<BadLibrary> {};

TEST_P(AssetLibraryBadFile, AddsNothingAndNamesThePlace) {
    const BadLibrary& c = GetParam();
    const bool ok = c.materials ? MaterialLibrary::Current().Parse(c.text, "materials.json")
                                : MeshLibrary::Current().Parse(c.text, "meshes.json");
    EXPECT_FALSE(ok);
    // Both libraries are searched whichever one parsed the text; the fixture's own entries contain
    // no Ok, so finding it would mean a partial load.
    EXPECT_EQ(MaterialLibrary::Current().Find("Ok"), nullptr);
    EXPECT_FALSE(MeshLibrary::Current().Find("Ok").has_value());
    // The expected text is the name given to Parse, a colon and the JSON path, for example
    // meshes.json: /meshes/1/primitive: expected.
    EXPECT_TRUE(log_.Contains(std::string(c.materials ? "materials.json: " : "meshes.json: ") + c.line)) << LogText();
}

// The numbers fail at two different points. 1e400 is too large even for a double, so the JSON
// parser itself reports an overflow. 1e39 and -1e300 parse as doubles but lie beyond the float
// limit of about 3.4e38, so the library's own range check has to catch them, in arrays, single
// fields and named floats alike.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetLibraryBadFile,
    ::testing::Values(
        BadLibrary{false, R"({"meshes": [{"name": "Ok", "primitive": "box"}, {"name": "Odd", "primitive": "torus"}]})",
                   "/meshes/1/primitive: expected"},
        BadLibrary{false, R"({"meshes": [{"name": "Ok", "primitive": "box"}, {"name": "B", "size": [1, 1e400, 1]}]})",
                   "/meshes/1/size/1: number overflow parsing '1e400'"},
        BadLibrary{false, R"({"meshes": [{"name": "Ok", "primitive": "box"}, {"name": "B", "primitive": "sphere", "diameter": 1e39}]})",
                   "/meshes/1/diameter: expected a number within single precision"},
        BadLibrary{false, R"({"meshes": 7})", "/meshes: expected an array"},
        BadLibrary{true, R"({"materials": [{"name": "Ok"}, {"name": "M", "color": [1, 1e39, 0]}]})",
                   "/materials/1/color/1: expected a number within single precision"},
        BadLibrary{true, R"({"materials": [{"name": "Ok"}, {"name": "M", "floats": {"_Blend": -1e300}}]})",
                   "/materials/1/floats/_Blend: expected a number within single precision"},
        BadLibrary{true, R"({"materials": [{"name": "Ok"}, {"name": "M", "colors": {"_Tint": "red"}}]})",
                   "/materials/1/colors/_Tint: expected an array of 4 numbers"}));

}  // namespace
}  // namespace ak::test
