/*
 * Generates triangle meshes for simple shapes, and vertex normals for meshes that have triangles.
 * Quad, Lathe and Disc append vertices and indices to a mesh, so a shape can be put together from
 * several of them; Finish then adds the sub-mesh and the bounds. Triangles wind counter-clockwise
 * seen from the side their normal faces, and new pieces must keep to that. Round shapes share the
 * step count SEGMENTS, so a cylinder's wall and its discs meet at the same points.
 */
#include "app/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace ak {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

std::uint32_t Next(const MeshData& out) { return static_cast<std::uint32_t>(out.positions.size()); }

void Vertex(MeshData& out, const Vector3& p, const Vector3& n, const Vector2& uv) {
    out.positions.push_back(p);
    out.normals.push_back(n);
    out.uvs.push_back(uv);
}

}  // namespace

// Corners go round the edge, counter-clockwise seen from the front. The one flat normal comes from
// a, b and c, so these must not lie on a line, and d should lie in their plane.
void MeshBuilder::Quad(MeshData& out, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    const Vector3 n = glm::normalize(glm::cross(b - a, c - a));
    // Read before the vertices are added, so i is the index of corner a in a mesh that may already
    // hold other pieces.
    const std::uint32_t i = Next(out);
    Vertex(out, a, n, {0, 0});
    Vertex(out, b, n, {1, 0});
    Vertex(out, c, n, {1, 1});
    Vertex(out, d, n, {0, 1});
    out.indices.insert(out.indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

MeshData MeshBuilder::Box(const Vector3& size, const Vector3& center) {
    const Vector3 h = size * 0.5f;
    MeshData out;
    // +X, -X, +Y, -Y, +Z, -Z faces, each wound counter-clockwise seen from outside.
    Quad(out, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z});
    Quad(out, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z});
    Quad(out, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z});
    Quad(out, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z});
    Quad(out, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z});
    Quad(out, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z});
    // Moving the finished box leaves its normals valid, as they do not depend on position.
    for (Vector3& p : out.positions) p += center;
    Finish(out);
    return out;
}

// Turns a profile of (radius, y) points about the Y axis, one band per pair of neighbours. The
// profile must run from bottom to top: the reverse order would turn both normals and winding
// inward. Bands share no vertices, so each keeps its own normal and the edges between them stay
// hard unless the caller smooths them.
void MeshBuilder::Lathe(MeshData& out, const std::vector<Vector2>& profile) {
    const float step = 2.0f * PI / SEGMENTS;
    // Written as i + 1 so that an empty profile adds nothing; size() - 1 would wrap round at zero.
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vector2 a = profile[i], b = profile[i + 1];
        // The outward normal of this band in the (radius, y) plane.
        const Vector2 along = b - a;
        const Vector2 n2 = glm::normalize(Vector2(along.y, -along.x));
        const std::uint32_t first = Next(out);
        // One step more than SEGMENTS repeats the first column at u = 1; without it the last strip
        // would run its texture backwards to u = 0.
        for (int s = 0; s <= SEGMENTS; ++s) {
            const float angle = step * static_cast<float>(s);
            const float c = std::cos(angle), sn = std::sin(angle);
            const Vector3 n(n2.x * c, n2.y, n2.x * sn);
            const float u = static_cast<float>(s) / SEGMENTS;
            Vertex(out, {a.x * c, a.y, a.x * sn}, n, {u, 0.0f});
            Vertex(out, {b.x * c, b.y, b.x * sn}, n, {u, 1.0f});
        }
        for (std::uint32_t s = 0; s < SEGMENTS; ++s) {
            // Each step added a lower and an upper vertex, so v and v + 1 are this column and v +
            // 2 and v + 3 the next.
            const std::uint32_t v = first + 2 * s;
            out.indices.insert(out.indices.end(), {v, v + 1, v + 3, v, v + 3, v + 2});
        }
    }
}

void MeshBuilder::Disc(MeshData& out, float radius, float y, bool up) {
    const float step = 2.0f * PI / SEGMENTS;
    const Vector3 n(0.0f, up ? 1.0f : -1.0f, 0.0f);
    const std::uint32_t centre = Next(out);
    Vertex(out, {0.0f, y, 0.0f}, n, {0.5f, 0.5f});
    for (int s = 0; s <= SEGMENTS; ++s) {
        const float c = std::cos(step * static_cast<float>(s)), sn = std::sin(step * static_cast<float>(s));
        Vertex(out, {radius * c, y, radius * sn}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * sn});
    }
    for (std::uint32_t s = 0; s < SEGMENTS; ++s) {
        const std::uint32_t v = centre + 1 + s;
        // Angles run from +X towards +Z, which is clockwise seen from above, so the upward disc
        // swaps the two rim vertices.
        if (up) out.indices.insert(out.indices.end(), {centre, v + 1, v});
        else out.indices.insert(out.indices.end(), {centre, v, v + 1});
    }
}

MeshData MeshBuilder::Sphere(float diameter) {
    const float r = diameter * 0.5f;
    std::vector<Vector2> profile;
    // The angle climbs from -90 to +90 degrees, giving the bottom-to-top profile Lathe needs.
    for (int i = 0; i <= SEGMENTS / 2; ++i) {
        const float a = -PI / 2 + PI * static_cast<float>(i) / (SEGMENTS / 2);
        profile.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    MeshData out;
    Lathe(out, profile);
    // Smooth shading: every vertex's normal is its direction from the centre.
    for (std::size_t i = 0; i < out.positions.size(); ++i) {
        const float len = glm::length(out.positions[i]);
        if (len > 0.0f) out.normals[i] = out.positions[i] / len;
    }
    Finish(out);
    return out;
}

MeshData MeshBuilder::Cylinder(float diameter, float height) {
    const float r = diameter * 0.5f, h = height * 0.5f;
    MeshData out;
    Lathe(out, {{r, -h}, {r, h}});
    Disc(out, r, h, true);
    Disc(out, r, -h, false);
    Finish(out);
    return out;
}

MeshData MeshBuilder::Capsule(float diameter, float height) {
    const float r = diameter * 0.5f;
    // Half the length of the straight wall, as height includes both caps. Diameter 1 and height 2
    // give r = 0.5 and straight = 0.5, so the tips lie at -1 and 1. A height below the diameter
    // gives 0, which makes a sphere.
    const float straight = std::max(0.0f, height * 0.5f - r);
    MeshData out;
    const int cap = SEGMENTS / 4;
    std::vector<Vector2> profile;
    for (int i = 0; i <= cap; ++i) {
        const float a = -PI / 2 + PI / 2 * static_cast<float>(i) / cap;
        profile.emplace_back(r * std::cos(a), r * std::sin(a) - straight);
    }
    // Starts again at angle 0 instead of sharing the lower cap's last point; the band between the
    // two points is the straight wall. With straight at 0 that band has no height and no usable
    // normal, which the smoothing below replaces.
    for (int i = 0; i <= cap; ++i) {
        const float a = PI / 2 * static_cast<float>(i) / cap;
        profile.emplace_back(r * std::cos(a), r * std::sin(a) + straight);
    }
    Lathe(out, profile);
    // Smooth: each vertex's normal points away from the nearest point of the axis segment.
    for (std::size_t i = 0; i < out.positions.size(); ++i) {
        const Vector3 p = out.positions[i];
        const Vector3 axis(0.0f, std::clamp(p.y, -straight, straight), 0.0f);
        const Vector3 d = p - axis;
        if (glm::length(d) > 0.0f) out.normals[i] = glm::normalize(d);
    }
    Finish(out);
    return out;
}

MeshData MeshBuilder::Plane(float width, float length) {
    const float w = width * 0.5f, l = length * 0.5f;
    MeshData out;
    Quad(out, {-w, 0, -l}, {-w, 0, l}, {w, 0, l}, {w, 0, -l});
    Finish(out);
    return out;
}

// Sizes come from the mesh's bounds, with the width along x taken as the diameter of round shapes.
// An asset becomes a box filling its bounds, centre included, while the other shapes are centred
// on the origin. A mesh of no shape gives empty data without sub-meshes.
MeshData MeshBuilder::ForMesh(const Mesh& mesh) {
    const Vector3 size = mesh.bounds().size();
    switch (mesh.shape()) {
    case MeshShape::Box: return Box(size);
    case MeshShape::Sphere: return Sphere(size.x);
    case MeshShape::Cylinder: return Cylinder(size.x, size.y);
    case MeshShape::Capsule: return Capsule(size.x, size.y);
    case MeshShape::Plane: return Plane(size.x, size.z);
    case MeshShape::Asset: return Box(size, mesh.bounds().center());
    case MeshShape::None: break;
    }
    return {};
}

void MeshBuilder::ComputeNormals(MeshData& data) {
    data.normals.assign(data.positions.size(), Vector3(0.0f));
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const std::uint32_t a = data.indices[i], b = data.indices[i + 1], c = data.indices[i + 2];
        // Left unnormalised on purpose: its length is twice the triangle's area, so larger
        // triangles weigh more in the sum. Edges of 2 and 3 at a right angle add a vector of
        // length 6.
        const Vector3 n = glm::cross(data.positions[b] - data.positions[a], data.positions[c] - data.positions[a]);
        for (std::uint32_t v : {a, b, c}) data.normals[v] += n;
    }
    for (Vector3& n : data.normals) {
        const float len = glm::length(n);
        // Vertices in no triangle, or whose triangles cancel out, point up instead of dividing by
        // zero.
        n = len > 0.0f ? n / len : Vector3(0.0f, 1.0f, 0.0f);
    }
}

// Has to run after the last piece is appended, since the sub-mesh and the bounds cover only what
// is there by then. Sub-meshes already present are kept.
void MeshBuilder::Finish(MeshData& data) {
    if (data.subMeshes.empty()) data.subMeshes.push_back({0, static_cast<std::uint32_t>(data.indices.size()), 0});
    if (data.positions.empty()) return;
    // Starting from the first vertex keeps the origin out of the bounds of a mesh that lies away
    // from it.
    Bounds b(data.positions.front(), Vector3(0.0f));
    for (const Vector3& p : data.positions) b.Encapsulate(p);
    data.bounds = b;
}

}  // namespace ak
