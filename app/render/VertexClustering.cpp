/*
 * Thins a mesh by giving each vertex a key made of its grid cell and its facing, and keeping the
 * first vertex of each key. The remap table built in the first pass leads every old index to its
 * kept vertex, and the second pass rewrites the triangles through it, one sub-mesh at a time.
 */
#include "app/render/VertexClustering.h"

#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <unordered_map>

namespace ak {
namespace {

// Which of the six directions a normal mostly points in: 0..5.
int Facing(const Vector3& n) {
    const Vector3 a = glm::abs(n);
    const int axis = a.x >= a.y && a.x >= a.z ? 0 : (a.y >= a.z ? 1 : 2);
    // A normal of (0, -1, 0) has axis 1 and a negative sign, so 3. On ties x wins over y, and y
    // over z.
    return axis * 2 + (n[axis] < 0.0f ? 1 : 0);
}

// The cell must be above zero. Floor keeps the cells on either side of zero apart: -0.2 at a cell
// of 0.5 gives -1, masked to 0xFFFFF. Cells 2^20 apart on an axis share a key.
std::uint64_t Key(const Vector3& p, float cell, int facing) {
    // 20 bits a grid axis (±500 km at a metre) and the facing.
    const auto grid = [cell](float v) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(v / cell)) & 0xFFFFF); };
    return grid(p.x) | grid(p.y) << 20 | grid(p.z) << 40 | static_cast<std::uint64_t>(facing) << 60;
}

}  // namespace

MeshData VertexClustering::Simplify(const MeshData& mesh, float cell) {
    MeshData out;
    out.bounds = mesh.bounds;
    std::unordered_map<std::uint64_t, std::uint32_t> clusters;
    std::vector<std::uint32_t> remap(mesh.positions.size());
    for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
        const Vector3 n = v < mesh.normals.size() ? mesh.normals[v] : Vector3(0, 1, 0);
        // The size before the push below is the index the new vertex will get.
        const auto [it, fresh] = clusters.emplace(Key(mesh.positions[v], cell, Facing(n)), static_cast<std::uint32_t>(out.positions.size()));
        remap[v] = it->second;
        if (!fresh) continue;
        out.positions.push_back(mesh.positions[v]);
        out.normals.push_back(n);
        out.uvs.push_back(v < mesh.uvs.size() ? mesh.uvs[v] : Vector2(0.0f));
        if (!mesh.colors.empty()) out.colors.push_back(v < mesh.colors.size() ? mesh.colors[v] : Color::White());
    }
    std::vector<SubMesh> parts = mesh.subMeshes;
    // A mesh without sub-meshes is treated as a single one over all its indices, in slot 0.
    if (parts.empty()) parts.push_back({0, static_cast<std::uint32_t>(mesh.indices.size()), 0});
    for (const SubMesh& part : parts) {
        SubMesh kept{static_cast<std::uint32_t>(out.indices.size()), 0, part.materialSlot};
        for (std::uint32_t k = part.firstIndex; k + 3 <= part.firstIndex + part.indexCount; k += 3) {
            const std::uint32_t a = remap[mesh.indices[k]], b = remap[mesh.indices[k + 1]], c = remap[mesh.indices[k + 2]];
            if (a == b || b == c || a == c) continue;
            out.indices.insert(out.indices.end(), {a, b, c});
            kept.indexCount += 3;
        }
        // Pushed even when all its triangles are gone, so sub-meshes keep their number and order.
        out.subMeshes.push_back(kept);
    }
    return out;
}

}  // namespace ak
