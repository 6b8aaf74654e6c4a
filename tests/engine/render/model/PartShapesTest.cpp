/*
 * Builds small models from JSON part descriptions and checks the geometry that comes out. A table
 * of shapes goes through common checks of closedness, volume, bounds, texture coordinates and
 * normals, with expected values worked out by hand. The remaining tests pin down vertex counts,
 * sub-mesh order, the way images lie on box faces, and vertex colours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/render/model/ModelFile.h"
#include "tests/engine/render/model/MeshCheck.h"

namespace ak::test {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Wraps the text in a model "M" whose slots A and B get the indices 0 and 1. The text is pasted
// into the parts array, so it may hold several parts separated by commas. Null means that the
// description was refused.
std::shared_ptr<const MeshData> BuildOne(const std::string& part) {
    ModelFile::Built built;
    const std::string text = R"({"models": [{"name": "M", "slots": ["A", "B"], "parts": [)" + part + "]}]}";
    if (!ModelFile::Parse(text, "test.json", built)) return nullptr;
    return built.at("M");
}

struct ShapeCase {
    const char* name;
    std::string part;
    float volume;      // expected enclosed volume, within 4 %
    Vector3 size;      // expected bounds
};

class ClosedShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ClosedShapes, AreClosedWindOutwardsAndFillTheirVolume) {
    const ShapeCase& c = GetParam();
    const auto mesh = BuildOne(c.part);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(ClosedOutwardFault(*mesh), "");
    // Round shapes are built from flat sides and fall short of the true volume: a circle of 24
    // sides has about 1.1 % less area, one of 48 about 0.3 %. The 4 % leaves room for that, but
    // not for a missing piece.
    EXPECT_NEAR(EnclosedVolume(*mesh), c.volume, c.volume * 0.04f);
    EXPECT_TRUE(Vec3::Approximately(mesh->bounds.size(), c.size, 1e-3f))
        << mesh->bounds.size().x << " " << mesh->bounds.size().y << " " << mesh->bounds.size().z;
    EXPECT_TRUE(UvsWithin(*mesh, 0.0f, 1.0f));
    EXPECT_EQ(mesh->normals.size(), mesh->positions.size());
    EXPECT_EQ(mesh->uvs.size(), mesh->positions.size());
    // Scaling a part stretches its normals as well, so they have to be brought back to length 1.
    for (const Vector3& n : mesh->normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
}

// A box bevelled by b loses its 12 edge prisms and gains back the corner pieces.
float BevelledBox(float w, float h, float d, float b) {
    // Each edge prism has the cross-section b * b / 2 and stops b short of both ends, which leaves
    // the corners to be counted apart. For 2 x 1 x 4 with b = 0.2 the lengths add up to 23.2 and
    // the prisms to 0.464.
    const float edges = 0.5f * b * b * (4 * (w - 2 * b) + 4 * (h - 2 * b) + 4 * (d - 2 * b));
    // Of each corner cube b * b * b a tetrahedron of one sixth remains. In the same example the
    // corners take off 0.053, leaving about 7.483 of 8.
    return w * h * d - edges - 8 * (b * b * b - b * b * b / 6.0f);
}

// Some sizes show the order of steps. "RotatedScaledBox" is scaled to 2 x 1 x 3 and then turned,
// giving 3 x 1 x 2. "MirroredBox" spans x = 0.5 to 1.5 and its copy -1.5 to -0.5, so 3 in all.
// "RepeatedGroup" has three unit boxes 2 apart: 4 + 1 = 5. In "TurnedRepeat" two boxes cross at
// the same place, and the volume is still 4 because the overlap counts twice. "BentSweep" ends at
// 45 degrees, so its radius of 0.1 adds 0.0707 beyond the last point.
INSTANTIATE_TEST_SUITE_P(
    Parts, ClosedShapes,
    ::testing::Values(
        ShapeCase{"Box", R"({"box": [2, 1, 4]})", 8.0f, {2, 1, 4}},
        ShapeCase{"BevelledBox", R"({"box": [2, 1, 4], "bevel": 0.2})", BevelledBox(2, 1, 4, 0.2f), {2, 1, 4}},
        ShapeCase{"RotatedScaledBox", R"({"box": [1, 1, 1], "rot": [0, 90, 0], "scale": [2, 1, 3]})", 6.0f, {3, 1, 2}},
        ShapeCase{"MirroredBox", R"({"box": [1, 1, 1], "at": [1, 0, 0], "mirror": "x"})", 2.0f, {3, 1, 1}},
        ShapeCase{"ConcaveExtrusion", R"({"extrude": [[0, 0], [3, 0], [3, 1], [1, 1], [1, 2], [0, 2]], "depth": 2})",
                  8.0f, {3, 2, 2}},
        ShapeCase{"ClockwiseExtrusionAlongX", R"({"extrude": [[0, 0], [0, 1], [2, 1], [2, 0]], "depth": 3, "axis": "x"})",
                  6.0f, {3, 1, 2}},
        ShapeCase{"Cylinder", R"({"cylinder": [0.5, 2], "sides": 48})", PI * 0.25f * 2, {1, 2, 1}},
        ShapeCase{"Cone", R"({"cone": [1, 0, 3], "sides": 48})", PI * 3 / 3.0f, {2, 3, 2}},
        ShapeCase{"Sphere", R"({"sphere": 1, "rings": 24, "sides": 48})", 4.0f / 3.0f * PI, {2, 2, 2}},
        ShapeCase{"TopDownLathe", R"({"lathe": [[0, 1], [1, 1], [1, 0], [0, 0]], "sides": 48})", PI, {2, 1, 2}},
        ShapeCase{"BentSweep", R"({"sweep": [[0, 0, 0], [0, 2, 0], [1, 3, 0]], "radius": 0.1, "sides": 24})",
                  PI * 0.01f * (2 + std::sqrt(2.0f)), {1.1707f, 3.0707f, 0.2f}},
        ShapeCase{"TurnedRepeat", R"({"box": [2, 1, 1], "repeat": [2, 0, 0, 0], "turn": [0, 90, 0]})", 4.0f, {2, 1, 2}},
        ShapeCase{"RepeatedGroup", R"({"group": [{"box": [1, 1, 1]}], "repeat": [3, 2, 0, 0], "at": [0, 0.5, 0]})", 3.0f,
                  {5, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PartShapes, CountsOfPlainAndBevelledBoxes) {
    const auto plain = BuildOne(R"({"box": [1, 1, 1]})");
    const auto bevelled = BuildOne(R"({"box": [1, 1, 1], "bevel": 0.1})");
    ASSERT_TRUE(plain && bevelled);
    // Faces share no vertices, since each corner needs a normal per face: 6 * 4 = 24, and 6 faces
    // of 2 triangles make 36 indices.
    EXPECT_EQ(plain->positions.size(), 24u);
    EXPECT_EQ(plain->indices.size(), 36u);
    // 6 faces, 12 edge strips of 4 corners, 8 corner triangles.
    EXPECT_EQ(bevelled->positions.size(), 24u + 48u + 24u);
    EXPECT_EQ(bevelled->indices.size(), 36u + 72u + 24u);
}

TEST(PartShapes, SubMeshesFollowSlotOrderAndUvRectsPlaceCoordinates) {
    const auto mesh = BuildOne(R"({"box": [1, 1, 1], "slot": "B", "uv": [0.5, 0.25, 0.75, 0.5]},
                                  {"cylinder": [0.5, 1], "sides": 8, "slot": "A", "at": [3, 0, 0]})");
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->subMeshes.size(), 2u);
    // The box for slot B is described first, yet slot A's sub-mesh leads: the order follows the
    // slots, not the parts.
    EXPECT_EQ(mesh->subMeshes[0].materialSlot, 0);
    EXPECT_EQ(mesh->subMeshes[1].materialSlot, 1);
    EXPECT_EQ(mesh->subMeshes[1].indexCount, 36u) << "the box went to slot B";
    // The two ranges must join without a gap and end with the index list, so that every triangle
    // is drawn once.
    EXPECT_EQ(mesh->subMeshes[0].firstIndex + mesh->subMeshes[0].indexCount, mesh->subMeshes[1].firstIndex);
    EXPECT_EQ(mesh->subMeshes[1].firstIndex + mesh->subMeshes[1].indexCount, mesh->indices.size());
    for (std::uint32_t i = mesh->subMeshes[1].firstIndex; i < mesh->indices.size(); ++i) {
        const Vector2 uv = mesh->uvs[mesh->indices[i]];
        // The rectangle reads as u from 0.5 to 0.75 and v from 0.25 to 0.5, and the part's
        // coordinates are squeezed into it.
        EXPECT_TRUE(uv.x >= 0.5f && uv.x <= 0.75f && uv.y >= 0.25f && uv.y <= 0.5f) << uv.x << "," << uv.y;
    }
    EXPECT_TRUE(mesh->colors.empty()) << "no part was coloured";
}

TEST(PartShapes, BoxFacesReadUprightFromOutside) {
    // The top of each side face is v = 0 (the image's first row); u runs to the viewer's right.
    const auto mesh = BuildOne(R"({"box": [2, 2, 2]})");
    ASSERT_NE(mesh, nullptr);
    for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
        const Vector3 p = mesh->positions[i], n = mesh->normals[i];
        // Leaves out the top and bottom, where "up" lies along the normal and gives no right-hand
        // side.
        if (std::abs(n.y) > 0.5f) continue;
        // A viewer outside looks along -n. For the face at -z that is +z, which makes right +x, so
        // corners with positive x must have u = 1.
        const Vector3 right = glm::cross(Vec3::Up, -n);
        EXPECT_FLOAT_EQ(mesh->uvs[i].y, p.y > 0 ? 0.0f : 1.0f);
        EXPECT_FLOAT_EQ(mesh->uvs[i].x, glm::dot(p, right) > 0 ? 1.0f : 0.0f);
    }
}

TEST(PartShapes, ColouredPartsKeepVertexColoursAndIncludedModelsAreTinted) {
    ModelFile::Built built;
    ASSERT_TRUE(ModelFile::Parse(R"({"models": [
        {"name": "Leg", "parts": [{"box": [0.2, 1, 0.2], "color": [0.5, 0.5, 0.5]}]},
        {"name": "Stool", "parts": [{"model": "Leg", "at": [0.4, 0, 0], "mirror": "x", "color": [1, 0, 0]},
                                    {"box": [1, 0.1, 1], "at": [0, 0.55, 0]}]}]})",
                                 "test.json", built));
    const MeshData& stool = *built.at("Stool");
    EXPECT_EQ(ClosedOutwardFault(stool), "") << "mirrored copies of an included model still wind outwards";
    // One coloured part is enough to give every vertex a colour; those of uncoloured parts become
    // white.
    ASSERT_EQ(stool.colors.size(), stool.positions.size());
    // Colours multiply: the leg's grey 0.5 times the red tint gives (0.5, 0, 0). The legs come
    // first in the vertex list and the plain seat last.
    EXPECT_EQ(stool.colors.front(), (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(stool.colors.back(), Color::White());
    // The legs stand at x = 0.4 and -0.4 and are 0.2 wide, so they end flush with the seat at 0.5
    // either side.
    EXPECT_NEAR(stool.bounds.size().x, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace ak::test
