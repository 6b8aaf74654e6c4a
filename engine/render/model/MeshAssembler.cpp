/*
 * Builds one mesh from parts. Begin sets the style, Vertex and Append transform and store
 * vertices, Triangle files indices under the style's slot, and Finish joins those lists into
 * sub-meshes. Begin must come before the geometry it styles, and vertex indices count through the
 * whole mesh until Finish, not from each Begin.
 */
#include "engine/render/model/MeshAssembler.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace ak {

MeshAssembler::MeshAssembler(int slotCount) : bySlot_(static_cast<std::size_t>(slotCount > 0 ? slotCount : 1)) {}

void MeshAssembler::Begin(const PartStyle& style) {
    style_ = style;
    const glm::mat3 linear(style.placement);
    // The inverse transpose keeps normals at right angles to surfaces under uneven scale, where
    // the placement itself would tilt them.
    normalMatrix_ = glm::inverseTranspose(linear);
    flip_ = glm::determinant(linear) < 0.0f;
    if (style.color != Color::White()) coloured_ = true;
}

std::uint32_t MeshAssembler::Vertex(const Vector3& position, const Vector3& normal, const Vector2& uv) {
    const auto index = static_cast<std::uint32_t>(mesh_.positions.size());
    mesh_.positions.push_back(Vector3(style_.placement * Vector4(position, 1.0f)));
    mesh_.normals.push_back(Vec3::Normalized(normalMatrix_ * normal));
    const UvRect& r = style_.uv;
    // With u0 0.5 and u1 1, a u of 0.5 lands at 0.75.
    mesh_.uvs.emplace_back(r.u0 + uv.x * (r.u1 - r.u0), r.v0 + uv.y * (r.v1 - r.v0));
    mesh_.colors.push_back(style_.color);
    return index;
}

void MeshAssembler::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The slot must be below the constructor's slotCount.
    std::vector<std::uint32_t>& out = bySlot_[static_cast<std::size_t>(style_.slot)];
    if (flip_) std::swap(b, c);
    out.insert(out.end(), {a, b, c});
}

void MeshAssembler::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void MeshAssembler::Append(const MeshData& mesh, const std::vector<int>& slotMap) {
    const PartStyle outer = style_;
    // Added to every copied index, which counts from 0 in its own mesh.
    const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        mesh_.positions.push_back(Vector3(outer.placement * Vector4(mesh.positions[i], 1.0f)));
        mesh_.normals.push_back(Vec3::Normalized(normalMatrix_ * mesh.normals[i]));
        // Copied as they are; the style's uv rectangle does not apply.
        mesh_.uvs.push_back(mesh.uvs[i]);
        const Color c = mesh.colors.empty() ? Color::White() : mesh.colors[i];
        mesh_.colors.push_back(Color{c.r * outer.color.r, c.g * outer.color.g, c.b * outer.color.b, c.a * outer.color.a});
    }
    if (!mesh.colors.empty()) coloured_ = true;
    for (const SubMesh& sub : mesh.subMeshes) {
        style_.slot = slotMap[static_cast<std::size_t>(sub.materialSlot)];
        for (std::uint32_t i = sub.firstIndex; i + 2 < sub.firstIndex + sub.indexCount; i += 3) {
            Triangle(base + mesh.indices[i], base + mesh.indices[i + 1], base + mesh.indices[i + 2]);
        }
    }
    // Puts back the slot that the loop changed.
    style_ = outer;
}

MeshData MeshAssembler::Finish() {
    MeshData out = std::move(mesh_);
    for (std::size_t slot = 0; slot < bySlot_.size(); ++slot) {
        if (bySlot_[slot].empty()) continue;
        // The first index is the size before the insert: 6 indices in slot 0 and 3 in slot 2 give
        // ranges 0 to 5 and 6 to 8.
        out.subMeshes.push_back({static_cast<std::uint32_t>(out.indices.size()),
                                 static_cast<std::uint32_t>(bySlot_[slot].size()), static_cast<int>(slot)});
        out.indices.insert(out.indices.end(), bySlot_[slot].begin(), bySlot_[slot].end());
    }
    if (!coloured_) out.colors.clear();
    if (!out.positions.empty()) {
        out.bounds = Bounds(out.positions.front(), Vec3::Zero);
        for (const Vector3& p : out.positions) out.bounds.Encapsulate(p);
    }
    mesh_ = {};
    bySlot_.assign(bySlot_.size(), {});
    return out;
}

}  // namespace ak
