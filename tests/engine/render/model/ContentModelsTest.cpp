/*
 * Checks the game's real content: the models build, and the scenes, templates and materials name
 * meshes, materials and textures that exist. The JSON is read here directly and its names are
 * looked up in the libraries of the fixture's Runtime, so a wrong name fails with the file and
 * object that hold it. Adding a content file to the folders searched puts it under test without a
 * change here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/TextureAssets.h"
#include "engine/storage/ContentFolder.h"
#include "tests/engine/render/model/MeshCheck.h"

namespace ak::test {
namespace {

using nlohmann::json;

// Every object of the game's scenes and templates that holds a MeshFilter, with the
// materials of its MeshRenderer, as "<file>: <object>".
struct Drawn {
    std::string where;
    std::string mesh;
    std::vector<std::string> materials;
};

// Goes depth first, parents before children. An object without a mesh isn't recorded, but its
// children are still visited. Absent fields fall back to empty values, so an object with a mesh
// and no renderer comes out with no materials and fails later if its mesh has slots.
void Walk(const json& object, const std::string& file, std::vector<Drawn>& out) {
    if (!object.is_object()) return;
    Drawn d{file + ": " + object.value("name", "?"), "", {}};
    for (const json& c : object.value("components", json::array())) {
        const json fields = c.value("fields", json::object());
        if (c.value("type", "") == "MeshFilter") d.mesh = fields.value("mesh", "");
        if (c.value("type", "") == "MeshRenderer") d.materials = fields.value("materials", std::vector<std::string>{});
    }
    if (!d.mesh.empty()) out.push_back(d);
    for (const json& child : object.value("children", json::array())) Walk(child, file, out);
}

std::vector<Drawn> DrawnInContent() {
    std::vector<Drawn> out;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& e : std::filesystem::recursive_directory_iterator(ContentFolder::Path(folder))) {
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            const json root = json::parse(in);
            const std::string file = e.path().filename().string();
            // A file may hold a single "object" or a list of "objects"; both forms are walked, and
            // a file with neither adds nothing.
            if (root.contains("object")) Walk(root.at("object"), file, out);
            for (const json& o : root.value("objects", json::array())) Walk(o, file, out);
        }
    }
    return out;
}

class ContentModels : public ::testing::Test {
protected:
    // Built before each test body and destroyed after it, so the library references taken there
    // stay valid throughout.
    Runtime runtime_;
};

TEST_F(ContentModels, EveryModelBuildsClosedWithoutALogLine) {
    // Capturing starts before the library is first used here, so whatever a lookup logs is caught
    // and reported as a failure of its own.
    LogCapture log;
    MeshLibrary& library = MeshLibrary::Current();
    ASSERT_TRUE(library.Find("Cube").has_value());
    for (const LogLine& line : log.Lines()) ADD_FAILURE() << line.text;
    int models = 0;
    for (const auto& e : std::filesystem::directory_iterator(ContentFolder::Path("models"))) {
        std::ifstream in(e.path());
        const json root = json::parse(in);
        for (const json& m : root.at("models")) {
            const std::string name = m.at("name");
            const auto data = library.Data(name);
            ASSERT_NE(data, nullptr) << name;
            ++models;
            EXPECT_FALSE(data->indices.empty()) << name;
            EXPECT_EQ(data->normals.size(), data->positions.size()) << name;
            EXPECT_TRUE(UvsWithin(*data, 0.0f, 1.0f)) << name;
            // The signed volume is positive when triangles wind outwards, so a model turned inside
            // out gives a negative one.
            EXPECT_GT(EnclosedVolume(*data), 0.0f) << name << " winds inwards";
        }
    }
    // Without this an empty models folder would pass, as the loops would check nothing.
    EXPECT_GT(models, 0);
}

TEST_F(ContentModels, EveryDrawnObjectNamesAMeshThereIsAndAMaterialPerSlot) {
    MeshLibrary& meshes = MeshLibrary::Current();
    MaterialLibrary& materials = MaterialLibrary::Current();
    const std::vector<Drawn> drawn = DrawnInContent();
    ASSERT_FALSE(drawn.empty());
    for (const Drawn& d : drawn) {
        EXPECT_TRUE(meshes.Find(d.mesh).has_value()) << d.where << " names mesh " << d.mesh;
        for (const std::string& m : d.materials) EXPECT_NE(materials.Find(m), nullptr) << d.where << " names material " << m;
        const auto data = meshes.Data(d.mesh);
        // A missing mesh has already failed the Find above; going on to the next object lets one
        // run report every bad name.
        if (!data) continue;
        int slots = 0;
        // The highest slot decides, not the number of sub-meshes: slots 0 and 2 alone still need
        // three materials, since the slot indexes the list.
        for (const SubMesh& s : data->subMeshes) slots = std::max(slots, s.materialSlot + 1);
        EXPECT_GE(static_cast<int>(d.materials.size()), slots) << d.where << ": " << d.mesh << " has " << slots << " slots";
    }
}

TEST_F(ContentModels, EveryMaterialTextureIsDrawnOrAFile) {
    std::ifstream in(ContentFolder::Path("materials.json"));
    const json root = json::parse(in);
    for (const json& m : root.at("materials")) {
        std::vector<std::string> names;
        if (m.contains("texture")) names.push_back(m.at("texture"));
        // Kept in a local because items() refers to the object it is called on; called on the
        // temporary that value() returns, it could leave the loop with a dead object.
        const json named = m.value("textures", json::object());
        for (const auto& [key, value] : named.items()) names.push_back(value);
        for (const std::string& t : names) {
            // Either source will do: an image already among the texture assets, or a PNG of that
            // name in the content folder.
            const bool drawn = TextureAssets::Current().Find(t) != nullptr;
            const bool file = std::filesystem::exists(ContentFolder::Path("textures/" + t + ".png"));
            EXPECT_TRUE(drawn || file) << m.at("name") << " names texture " << t;
        }
    }
}

}  // namespace
}  // namespace ak::test
