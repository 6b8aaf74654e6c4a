#include "app/render/MeshBuilder.h"

#include <cmath>
#include <numbers>

namespace ak {

void MeshBuilder::Quad(std::vector<MeshVertex>& out, const Vector3& a, const Vector3& b, const Vector3& c,
                       const Vector3& d) {
    const MeshVertex va{a, {0, 0}}, vb{b, {1, 0}}, vc{c, {1, 1}}, vd{d, {0, 1}};
    out.insert(out.end(), {va, vb, vc, va, vc, vd});
}

std::vector<MeshVertex> MeshBuilder::Box(const Vector3& size) {
    const Vector3 h = size * 0.5f;
    std::vector<MeshVertex> out;
    out.reserve(36);
    // +X, -X, +Y, -Y, +Z, -Z faces.
    Quad(out, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z});
    Quad(out, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z});
    Quad(out, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z});
    Quad(out, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z});
    Quad(out, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z});
    Quad(out, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z});
    return out;
}

std::vector<MeshVertex> MeshBuilder::Lathe(const std::vector<Vector2>& profile) {
    std::vector<MeshVertex> out;
    const float step = 2.0f * std::numbers::pi_v<float> / SEGMENTS;
    const auto at = [&](const Vector2& p, int s) {
        return Vector3(p.x * std::cos(step * static_cast<float>(s)), p.y, p.x * std::sin(step * static_cast<float>(s)));
    };
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int s = 0; s < SEGMENTS; ++s) {
            Quad(out, at(profile[i], s), at(profile[i], s + 1), at(profile[i + 1], s + 1), at(profile[i + 1], s));
        }
    }
    return out;
}

std::vector<MeshVertex> MeshBuilder::Sphere(float diameter) {
    const float r = diameter * 0.5f;
    std::vector<Vector2> profile;
    for (int i = 0; i <= SEGMENTS / 2; ++i) {
        const float a = -std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * static_cast<float>(i) / (SEGMENTS / 2);
        profile.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return Lathe(profile);
}

std::vector<MeshVertex> MeshBuilder::Cylinder(float diameter, float height) {
    const float r = diameter * 0.5f, h = height * 0.5f;
    return Lathe({{0.0f, -h}, {r, -h}, {r, h}, {0.0f, h}});
}

std::vector<MeshVertex> MeshBuilder::Capsule(float diameter, float height) {
    const float r = diameter * 0.5f;
    const float straight = std::max(0.0f, height * 0.5f - r);
    std::vector<Vector2> profile;
    const int cap = SEGMENTS / 4;
    for (int i = 0; i <= cap; ++i) {
        const float a = -std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> / 2 * static_cast<float>(i) / cap;
        profile.emplace_back(r * std::cos(a), r * std::sin(a) - straight);
    }
    for (int i = 0; i <= cap; ++i) {
        const float a = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / cap;
        profile.emplace_back(r * std::cos(a), r * std::sin(a) + straight);
    }
    return Lathe(profile);
}

std::vector<MeshVertex> MeshBuilder::Plane(float width, float length) {
    const float w = width * 0.5f, l = length * 0.5f;
    std::vector<MeshVertex> out;
    Quad(out, {-w, 0, -l}, {w, 0, -l}, {w, 0, l}, {-w, 0, l});
    return out;
}

std::vector<MeshVertex> MeshBuilder::ForMesh(const Mesh& mesh) {
    const Vector3 size = mesh.bounds().size();
    switch (mesh.shape()) {
    case MeshShape::Box: return Box(size);
    case MeshShape::Sphere: return Sphere(size.x);
    case MeshShape::Cylinder: return Cylinder(size.x, size.y);
    case MeshShape::Capsule: return Capsule(size.x, size.y);
    case MeshShape::Plane: return Plane(size.x, size.z);
    case MeshShape::Asset: {
        std::vector<MeshVertex> box = Box(size);
        for (MeshVertex& v : box) v.position += mesh.bounds().center();
        return box;
    }
    case MeshShape::None: break;
    }
    return {};
}

}  // namespace ak
