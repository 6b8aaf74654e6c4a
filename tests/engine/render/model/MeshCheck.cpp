/*
 * Measures built meshes for the model tests. The closedness check matches every triangle edge with
 * its reverse by welded position rather than by index, because vertices at a seam or a hard edge
 * are repeated with their own normals.
 */
#include "tests/engine/render/model/MeshCheck.h"

#include <cmath>
#include <map>
#include <tuple>

namespace ak::test {
namespace {

using Key = std::tuple<long, long, long>;

// Positions welded at 0.1 mm: seams of round parts repeat a point with rounding error.
Key KeyOf(const Vector3& p) {
    // For example 0.50001 and 0.50003 scale to 5000.1 and 5000.3, and both round to 5000.
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

}  // namespace

float EnclosedVolume(const MeshData& mesh) {
    double volume = 0.0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 &a = mesh.positions[mesh.indices[i]], &b = mesh.positions[mesh.indices[i + 1]],
                      &c = mesh.positions[mesh.indices[i + 2]];
        // Six times the signed volume of the tetrahedron from the origin to this triangle. On a
        // closed mesh the parts outside it cancel, so the origin may lie anywhere.
        volume += glm::dot(a, glm::cross(b, c));
    }
    return static_cast<float>(volume / 6.0);
}

std::string ClosedOutwardFault(const MeshData& mesh) {
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t t[3] = {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        const Vector3 face = glm::cross(mesh.positions[t[1]] - mesh.positions[t[0]], mesh.positions[t[2]] - mesh.positions[t[0]]);
        // A triangle without area has no direction to compare normals with, so it adds no edges
        // either.
        if (glm::length(face) < 1e-9f) continue;
        for (int k = 0; k < 3; ++k) {
            if (glm::dot(face, mesh.normals[t[k]]) <= 0.0f) return "a normal faces away from its triangle " + std::to_string(i / 3);
            const Key from = KeyOf(mesh.positions[t[k]]), to = KeyOf(mesh.positions[t[(k + 1) % 3]]);
            if (from != to) ++edges[{from, to}];
        }
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        // Edges are counted by direction. Neighbours that wind alike run their common edge in
        // opposite ways, once each; a hole lacks the reverse and a flipped triangle makes a count
        // of 2.
        if (count != 1 || back == edges.end() || back->second != 1) return "an edge not shared by exactly two opposite triangles";
    }
    // Comes last, as the sign means something only once the mesh is known to be closed.
    if (EnclosedVolume(mesh) <= 0.0f) return "the triangles wind inwards";
    return {};
}

bool UvsWithin(const MeshData& mesh, float lo, float hi) {
    for (const Vector2& uv : mesh.uvs) {
        if (uv.x < lo - 1e-5f || uv.x > hi + 1e-5f || uv.y < lo - 1e-5f || uv.y > hi + 1e-5f) return false;
    }
    return true;
}

}  // namespace ak::test
