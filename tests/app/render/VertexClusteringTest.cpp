// The far look of static batches: fine work collapses, flat faces and their sharp edges stay.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "app/render/MeshBuilder.h"
#include "app/render/VertexClustering.h"

namespace ak::test {
namespace {

std::size_t Triangles(const MeshData& m) { return m.indices.size() / 3; }

TEST(VertexClustering, ARoundCrownShrinksToAFewTrianglesWithinItsBounds) {
    const MeshData crown = MeshBuilder::Sphere(5.0f);
    const MeshData far = VertexClustering::Simplify(crown, 1.5f);
    // Doubling the far count asks for fewer than half the crown's triangles without the rounding
    // of an integer division.
    EXPECT_LT(Triangles(far) * 2, Triangles(crown)) << Triangles(far) << " of " << Triangles(crown);
    EXPECT_GT(Triangles(far), 8u) << "still a body, not a speck";
    for (const std::uint32_t i : far.indices) {
        // The assert ends the test before a bad index could read past the positions.
        ASSERT_LT(i, far.positions.size());
        const Vector3& p = far.positions[i];
        // Sphere takes a diameter, so 5.0 puts the surface 2.5 from the origin; 1e-3 leaves room
        // for rounding.
        EXPECT_LE(glm::length(p), 2.5f + 1e-3f) << "kept vertices are real ones";
    }
}

TEST(VertexClustering, ABoxKeepsEveryFaceAndItsNormals) {
    // Corners of a box are three vertices each, facing three ways: none merge.
    const MeshData box = MeshBuilder::Box({4, 6, 8});
    const MeshData far = VertexClustering::Simplify(box, 0.8f);
    EXPECT_EQ(Triangles(far), Triangles(box));
    for (std::size_t v = 0; v < far.positions.size(); ++v) {
        const Vector3& n = far.normals[v];
        // A unit normal has a component of size 1 only when it points along an axis; two faces
        // blended at an edge would give about 0.707.
        EXPECT_NEAR(std::max({std::abs(n.x), std::abs(n.y), std::abs(n.z)}), 1.0f, 1e-4f) << "flat faces stay flat";
    }
}

TEST(VertexClustering, SubMeshesKeepTheirSlots) {
    MeshData two = MeshBuilder::Box({2, 2, 2});
    const auto half = static_cast<std::uint32_t>(two.indices.size() / 2);
    // Slot 3 leaves a gap after slot 0, so a result that numbered its slots by position would give
    // 1 and fail.
    two.subMeshes = {{0, half, 0}, {half, half, 3}};
    const MeshData far = VertexClustering::Simplify(two, 0.8f);
    ASSERT_EQ(far.subMeshes.size(), 2u);
    EXPECT_EQ(far.subMeshes[1].materialSlot, 3);
    // Together the two ranges must account for the whole index list.
    EXPECT_EQ(far.subMeshes[0].indexCount + far.subMeshes[1].indexCount, far.indices.size());
}

}  // namespace
}  // namespace ak::test
