/*
 * Works out the corners, normals and texture coordinates of boxes, extrusions, lathes and sweeps
 * and hands them to a MeshAssembler as indexed triangles. Nothing is kept between calls; each
 * shape adds to whatever the assembler already holds. Triangles wind counter-clockwise about their
 * outward normal, so a reordered index list has to keep that sense. Surfaces that meet at a hard
 * edge get separate vertices there, because a vertex carries one normal. The outline helpers feed
 * Lathe, and Extrude fills its caps through Triangulate after fixing the winding that both need.
 */
#include "engine/render/model/PartShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ak {
namespace {

constexpr float TAU = 2.0f * std::numbers::pi_v<float>;

float Cross2(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum, positive for a counter-clockwise outline: (0,0), (1,0), (1,1), (0,1) gives +1 and
// the same points reversed give -1. The modulo closes the loop from the last point to the first.
float SignedArea(const std::vector<Vector2>& outline) {
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross2(outline[i], outline[(i + 1) % outline.size()]);
    return area * 0.5f;
}

// Texture coordinates of a box point: the face its normal leans to most, seen upright from
// outside (right = up × inward view direction; tops and bottoms seen with +Z up).
Vector2 BoxUv(const Vector3& p, const Vector3& n, const Vector3& half) {
    // Ties go to X, then Z, so a bevel strip between an X and a Z face takes the X mapping and
    // every bevel corner does too.
    const Vector3 a = glm::abs(n);
    // Maps -h..h onto 0..1. A flat axis has no extent to divide by, so it takes the middle, 0.5.
    const auto frac = [](float v, float h) { return h > 0.0f ? v / (2.0f * h) + 0.5f : 0.5f; };
    const auto down = [&](float v, float h) { return 1.0f - frac(v, h); };
    if (a.x >= a.y && a.x >= a.z) return {frac(n.x > 0 ? p.z : -p.z, half.z), down(p.y, half.y)};
    if (a.z >= a.y) return {frac(n.z > 0 ? -p.x : p.x, half.x), down(p.y, half.y)};
    return {frac(p.x, half.x), down(n.y > 0 ? p.z : -p.z, half.z)};
}

// Adds a flat polygon (3 or 4 corners in either order) facing `outward`.
template <std::size_t N>
void FlatFace(MeshAssembler& out, std::array<Vector3, N> corners, const Vector3& outward, const Vector3& half) {
    // The cross product shows which way the listed order faces; turning the list over when it
    // opposes `outward` lets Box name corners without minding the signs of its loops.
    const Vector3 facing = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    if (glm::dot(facing, outward) < 0.0f) std::reverse(corners.begin(), corners.end());
    std::array<std::uint32_t, N> ids{};
    for (std::size_t i = 0; i < N; ++i) ids[i] = out.Vertex(corners[i], outward, BoxUv(corners[i], outward, half));
    // A fan from corner 0: four corners give (0,1,2) and (0,2,3), three give a single triangle.
    for (std::size_t i = 1; i + 1 < N; ++i) out.Triangle(ids[0], ids[i], ids[i + 1]);
}

Vector3 Axis(int i, float v) {
    Vector3 r(0.0f);
    r[i] = v;
    return r;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so Triangulate refuses an
// ear that another corner merely touches.
bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    return Cross2(b - a, p - a) >= 0.0f && Cross2(c - b, p - b) >= 0.0f && Cross2(a - c, p - c) >= 0.0f;
}

Vector3 AnyPerpendicular(const Vector3& t) {
    // Crossing with a nearly parallel vector gives a result close to zero, so a unit direction
    // within about 26 degrees of vertical (|y| at least 0.9) is crossed with Right instead.
    const Vector3 other = std::abs(t.y) < 0.9f ? Vec3::Up : Vec3::Right;
    return Vec3::Normalized(glm::cross(other, t));
}

}  // namespace

void PartShapes::Box(MeshAssembler& out, const Vector3& size, float bevel) {
    const Vector3 h = size * 0.5f;
    // The cap of 95% of the smallest half size leaves every face of a solid box some area. A box
    // of 1.8 x 0.08 x 0.45 has a smallest half of 0.04, so its bevel stops at 0.038.
    const float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.95f);
    const Vector3 inner = h - Vector3(b);
    for (int a = 0; a < 3; ++a) {
        const int u = (a + 1) % 3, v = (a + 2) % 3;
        for (float s : {-1.0f, 1.0f}) {
            // The face stays at the full half size; only its outline draws in to `inner`, leaving
            // the gap that the strips and corner triangles fill.
            const Vector3 c = Axis(a, s * h[a]);
            FlatFace<4>(out,
                        {c + Axis(u, -inner[u]) + Axis(v, -inner[v]), c + Axis(u, inner[u]) + Axis(v, -inner[v]),
                         c + Axis(u, inner[u]) + Axis(v, inner[v]), c + Axis(u, -inner[u]) + Axis(v, inner[v])},
                        Axis(a, s), h);
        }
    }
    // Without a bevel the faces already meet at the edges, and the strips and corners would have
    // no area.
    if (b <= 0.0f) return;
    // The edge strips, along axis c between the faces of axes a and d.
    for (int c = 0; c < 3; ++c) {
        const int a = (c + 1) % 3, d = (c + 2) % 3;
        for (float sa : {-1.0f, 1.0f}) {
            for (float sd : {-1.0f, 1.0f}) {
                // onA lies on the border of face a and onD on that of face d, the same points
                // those faces used, so no gap opens. The cut is equal on both sides, which makes
                // the normal an exact diagonal.
                const Vector3 onA = Axis(a, sa * h[a]) + Axis(d, sd * inner[d]);
                const Vector3 onD = Axis(a, sa * inner[a]) + Axis(d, sd * h[d]);
                const Vector3 run = Axis(c, inner[c]);
                FlatFace<4>(out, {onA - run, onA + run, onD + run, onD - run},
                            Vec3::Normalized(Axis(a, sa) + Axis(d, sd)), h);
            }
        }
    }
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            for (float sz : {-1.0f, 1.0f}) {
                const Vector3 s(sx, sy, sz);
                // One point on each of the three faces that meet at this corner; multiplying by
                // the signs moves the triangle into its octant.
                FlatFace<3>(out,
                            {Vector3(h.x, inner.y, inner.z) * s, Vector3(inner.x, h.y, inner.z) * s,
                             Vector3(inner.x, inner.y, h.z) * s},
                            Vec3::Normalized(s), h);
            }
        }
    }
}

// Ear clipping: cut off a convex corner whose triangle holds no other remaining point, then repeat
// on what is left. A square 0,1,2,3 loses corner 0 as (3,0,1) and ends with (1,2,3). Fewer than
// three points give an empty list.
std::vector<int> PartShapes::Triangulate(const std::vector<Vector2>& outline) {
    std::vector<int> left(outline.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
    std::vector<int> tris;
    std::size_t guard = 0;
    while (left.size() > 3 && guard < outline.size() * outline.size()) {
        ++guard;
        const std::size_t n = left.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const int ia = left[(i + n - 1) % n], ib = left[i], ic = left[(i + 1) % n];
            const Vector2 &a = outline[ia], &b = outline[ib], &c = outline[ic];
            // With a counter-clockwise outline a positive turn is a convex corner. Straight and
            // inward corners are passed over and may become usable, or be used as a neighbour,
            // after other cuts.
            if (Cross2(b - a, c - b) <= 0.0f) continue;
            const bool empty = std::none_of(left.begin(), left.end(), [&](int k) {
                return k != ia && k != ib && k != ic && InTriangle(outline[k], a, b, c);
            });
            if (!empty) continue;
            tris.insert(tris.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // No ear was found, so another pass would find none either; the triangles cut so far are
        // returned.
        if (!clipped) break;
    }
    if (left.size() == 3) tris.insert(tris.end(), {left[0], left[1], left[2]});
    return tris;
}

void PartShapes::Extrude(MeshAssembler& out, std::vector<Vector2> outline, float depth, const UvRect* walls) {
    if (outline.size() < 3) return;
    // Triangulate and the wall normals both rely on counter-clockwise order. The outline is a
    // copy, so the caller's list stays as it was.
    if (SignedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
    Vector2 lo = outline.front(), hi = outline.front();
    for (const Vector2& p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // The floor keeps the division below finite for an outline with no width or no height.
    const Vector2 span = glm::max(hi - lo, Vector2(1e-6f));
    const float z = depth * 0.5f;
    const std::vector<int> tris = Triangulate(outline);
    for (float side : {1.0f, -1.0f}) {
        std::vector<std::uint32_t> ids;
        for (const Vector2& p : outline) {
            const Vector2 t = (p - lo) / span;
            // The +Z cap runs u against x, as BoxUv does for that side, so a picture reads
            // unmirrored on both caps.
            ids.push_back(out.Vertex({p.x, p.y, side * z}, {0, 0, side}, {side > 0 ? 1.0f - t.x : t.x, 1.0f - t.y}));
        }
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            // Both caps share one triangulation; the back one swaps two corners to face -Z.
            if (side > 0) out.Triangle(ids[tris[i]], ids[tris[i + 1]], ids[tris[i + 2]]);
            else out.Triangle(ids[tris[i]], ids[tris[i + 2]], ids[tris[i + 1]]);
        }
    }
    // The caps are already added, so this affects only the walls. The rectangle is not put back
    // before returning.
    if (walls) out.SetUv(*walls);
    float perimeter = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) perimeter += glm::length(outline[(i + 1) % outline.size()] - outline[i]);
    float along = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const Vector2 d = b - a;
        const float length = glm::length(d);
        // A repeated point has no direction to take a normal from. Skipping it also means
        // `perimeter` is above zero wherever it divides.
        if (length <= 0.0f) continue;
        // The edge turned a quarter clockwise points out of a counter-clockwise outline: a bottom
        // edge running along +x gives a normal along -y. It keeps the edge's length.
        const Vector3 n(d.y, -d.x, 0.0f);
        const float u0 = along / perimeter, u1 = (along + length) / perimeter;
        along += length;
        const std::uint32_t a0 = out.Vertex({a.x, a.y, -z}, n, {u0, 0}), b0 = out.Vertex({b.x, b.y, -z}, n, {u1, 0});
        const std::uint32_t b1 = out.Vertex({b.x, b.y, z}, n, {u1, 1}), a1 = out.Vertex({a.x, a.y, z}, n, {u0, 1});
        out.Quad(a0, b0, b1, a1);
    }
}

std::vector<Vector2> PartShapes::CylinderOutline(float radius, float height) {
    return ConeOutline(radius, radius, height);
}

std::vector<Vector2> PartShapes::ConeOutline(float bottom, float top, float height) {
    const float y = height * 0.5f;
    std::vector<Vector2> o{{0, -y}, {bottom, -y}, {top, y}};
    // Starting and ending on the axis is what makes Lathe close the ends. With a top radius of 0
    // the third point is already on the axis, so a fourth would repeat it.
    if (top > 0.0f) o.emplace_back(0.0f, y);
    return o;
}

std::vector<Vector2> PartShapes::SphereOutline(float radius, int rings) {
    std::vector<Vector2> o;
    const int n = std::max(rings, 2);
    for (int i = 0; i <= n; ++i) {
        const float a = std::numbers::pi_v<float> * (static_cast<float>(i) / static_cast<float>(n) - 0.5f);
        // The poles are set to exactly 0 because a float cosine there is only nearly 0, and Lathe
        // compares radii with 0 to drop triangles without area.
        o.emplace_back(i == 0 || i == n ? 0.0f : radius * std::cos(a), radius * std::sin(a));
    }
    return o;
}

void PartShapes::Lathe(MeshAssembler& out, std::vector<Vector2> outline, int sides, bool smooth, bool planar) {
    if (outline.size() < 2) return;
    // Closed along the axis, a bottom-up outline runs counter-clockwise in (radius, height).
    std::vector<Vector2> closed = outline;
    closed.emplace_back(0.0f, outline.back().y);
    closed.emplace_back(0.0f, outline.front().y);
    // Joined to the axis, a bottom-up outline has positive area. `closed` serves only this test;
    // the surface is built from `outline`, so open ends stay open.
    if (SignedArea(closed) < 0.0f) std::reverse(outline.begin(), outline.end());
    const int n = std::max(sides, 3);
    const std::size_t segments = outline.size() - 1;
    std::vector<Vector2> segNormal(segments);
    std::vector<float> along(outline.size(), 0.0f);
    float radius = 0.0f;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vector2 d = outline[i + 1] - outline[i];
        // A segment going straight up, (0,1), gives (1,0), away from the axis.
        segNormal[i] = glm::length(d) > 0.0f ? glm::normalize(Vector2(d.y, -d.x)) : Vector2(0.0f);
        along[i + 1] = along[i] + glm::length(d);
    }
    for (const Vector2& p : outline) radius = std::max(radius, p.x);
    const float total = std::max(along.back(), 1e-6f);
    // Smooth shading sums the normals of the two segments meeting at a point, so both compute the
    // same normal and no crease shows. The first and last points have one segment to go by, and
    // opposite normals that cancel fall back to the segment's own.
    const auto pointNormal = [&](std::size_t point, std::size_t seg) {
        if (!smooth) return segNormal[seg];
        Vector2 sum = segNormal[seg];
        if (point == seg && seg > 0) sum += segNormal[seg - 1];
        if (point == seg + 1 && seg + 1 < segments) sum += segNormal[seg + 1];
        return glm::length(sum) > 0.0f ? glm::normalize(sum) : segNormal[seg];
    };
    for (std::size_t s = 0; s < segments; ++s) {
        const Vector2 p0 = outline[s], p1 = outline[s + 1];
        if (p0 == p1) continue;
        const Vector2 n0 = pointNormal(s, s), n1 = pointNormal(s + 1, s);
        std::vector<std::uint32_t> ring0, ring1;
        // One vertex more than there are sides: the first and last share a position but need u = 0
        // and u = 1, or the last side would run the texture backwards.
        for (int j = 0; j <= n; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(n);
            const float c = std::cos(t * TAU), si = std::sin(t * TAU);
            const auto vertex = [&](const Vector2& p, const Vector2& nn, float v) {
                const Vector3 pos(p.x * c, p.y, p.x * si);
                const Vector2 uv = planar && radius > 0.0f
                                       ? Vector2(pos.x / (2 * radius) + 0.5f, pos.z / (2 * radius) + 0.5f)
                                       : Vector2(t, 1.0f - v / total);
                return out.Vertex(pos, {nn.x * c, nn.y, nn.x * si}, uv);
            };
            ring0.push_back(vertex(p0, n0, along[s]));
            ring1.push_back(vertex(p1, n1, along[s + 1]));
        }
        for (int j = 0; j < n; ++j) {
            const std::uint32_t a = ring0[j], b = ring1[j], c = ring1[j + 1], d = ring0[j + 1];
            // On the axis a ring shrinks to one point, and the triangle with two corners on that
            // ring has no area. A cone's tip therefore keeps only (a, c, d) and a bottom disc only
            // (a, b, c).
            if (p0.x > 0.0f) out.Triangle(a, c, d);
            if (p1.x > 0.0f) out.Triangle(a, b, c);
        }
    }
}

void PartShapes::Sweep(MeshAssembler& out, const std::vector<Vector3>& path, const std::vector<float>& radii,
                       int sides) {
    if (path.size() < 2 || radii.empty()) return;
    const int n = std::max(sides, 3);
    const std::size_t count = path.size();
    std::vector<Vector3> tangent(count);
    for (std::size_t k = 0; k < count; ++k) {
        // An inner point takes its direction from the neighbours on both sides, an end point from
        // its single run.
        const Vector3 ahead = path[std::min(k + 1, count - 1)], behind = path[k > 0 ? k - 1 : 0];
        tangent[k] = Vec3::Normalized(ahead - behind);
    }
    std::vector<float> along(count, 0.0f);
    for (std::size_t k = 1; k < count; ++k) along[k] = along[k - 1] + glm::length(path[k] - path[k - 1]);
    const float total = std::max(along.back(), 1e-6f);
    Vector3 normal = AnyPerpendicular(tangent[0]);
    std::vector<std::vector<std::uint32_t>> rings(count);
    std::vector<std::array<Vector3, 2>> frames(count);
    for (std::size_t k = 0; k < count; ++k) {
        // Parallel transport keeps the rings from twisting round a bend.
        normal = Vec3::Normalized(normal - tangent[k] * glm::dot(normal, tangent[k]));
        // Nothing is left of the normal when the path turns straight along it, so a fresh one is
        // picked.
        if (glm::length(normal) == 0.0f) normal = AnyPerpendicular(tangent[k]);
        const Vector3 binormal = glm::cross(tangent[k], normal);
        frames[k] = {normal, binormal};
        // The last radius serves all further points: three radii on a five-point path give points
        // 3 and 4 the third, and a single radius holds throughout.
        const float r = radii[std::min(k, radii.size() - 1)];
        // At a bend the ring is the mitre of the two runs: stretched across the bend by
        // 1 / cos(half the turn), so the tube keeps its thickness round it.
        Vector3 bend(0.0f);
        float stretch = 1.0f;
        if (k > 0 && k + 1 < count) {
            const Vector3 in = Vec3::Normalized(path[k] - path[k - 1]);
            const Vector3 across = in - tangent[k] * glm::dot(in, tangent[k]);
            const float c = glm::dot(in, tangent[k]);
            // A straight run needs no mitre, and one sharper than c = 0.2 is left round, which
            // keeps the stretch under 5. Two equal runs meeting at 90 degrees give c = 0.707 and a
            // stretch of 1.414.
            if (glm::length(across) > 1e-6f && c > 0.2f) {
                bend = glm::normalize(across);
                stretch = 1.0f / c;
            }
        }
        for (int j = 0; j <= n; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(n);
            const Vector3 dir = normal * std::cos(t * TAU) + binormal * std::sin(t * TAU);
            // Only the part of `dir` along the bend grows; the part at right angles to it keeps
            // the plain radius.
            const Vector3 offset = dir + bend * (glm::dot(dir, bend) * (stretch - 1.0f));
            rings[k].push_back(out.Vertex(path[k] + offset * r, dir, {t, along[k] / total}));
        }
    }
    for (std::size_t k = 0; k + 1 < count; ++k) {
        for (int j = 0; j < n; ++j) out.Quad(rings[k][j], rings[k][j + 1], rings[k + 1][j + 1], rings[k + 1][j]);
    }
    // The caps reuse the end frames and radii, and end rings are never mitred, so each rim lies
    // exactly on its tube. Its vertices are new ones because they face along the path.
    for (std::size_t end : {std::size_t{0}, count - 1}) {
        const Vector3 outward = end == 0 ? -tangent[0] : tangent[count - 1];
        const float r = radii[std::min(end, radii.size() - 1)];
        const std::uint32_t centre = out.Vertex(path[end], outward, {0.5f, 0.5f});
        std::vector<std::uint32_t> rim;
        for (int j = 0; j <= n; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(n);
            const float c = std::cos(t * TAU), s = std::sin(t * TAU);
            rim.push_back(out.Vertex(path[end] + (frames[end][0] * c + frames[end][1] * s) * r, outward,
                                     {0.5f + 0.5f * c, 0.5f + 0.5f * s}));
        }
        for (int j = 0; j < n; ++j) {
            // The frame turns counter-clockwise about the tangent, which suits the far end; the
            // near end faces backwards and needs the opposite order.
            if (end == 0) out.Triangle(centre, rim[j + 1], rim[j]);
            else out.Triangle(centre, rim[j], rim[j + 1]);
        }
    }
}

}  // namespace ak
