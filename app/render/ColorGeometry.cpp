/*
 * Expands strips, quads, streaks and box edges into two flat vertex lists. Filled shapes become
 * triangles of three full vertices with no index sharing, and lines become vertex pairs in a
 * separate list. Shapes pile up until Clear empties both lists.
 */
#include "app/render/ColorGeometry.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace ak {

void ColorGeometry::Clear() {
    triangles_.clear();
    segments_.clear();
}

void ColorGeometry::Triangle(const ColorVertex& a, const ColorVertex& b, const ColorVertex& c) {
    triangles_.insert(triangles_.end(), {a, b, c});
}

void ColorGeometry::AddStrip(std::span<const Vector3> points, float startWidth, float endWidth, const Color& color,
                             const Vector3& eye) {
    // One point has no direction, and would make last zero, the divisor of the width below.
    if (points.size() < 2) return;
    const float last = static_cast<float>(points.size() - 1);
    const auto side = [&](std::size_t i) {
        // Inner points take their direction from both neighbours, so adjoining pieces meet at the
        // same two corners; end points use their one neighbour.
        const Vector3 along = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        Vector3 s = glm::cross(along, eye - points[i]);
        const float len = glm::length(s);
        // From width 2 to 1 over five points, the middle one gets 1.5.
        const float width = startWidth + (endWidth - startWidth) * static_cast<float>(i) / last;
        // When the eye lies along the strip the cross product is zero; the strip then narrows to
        // nothing instead of dividing by zero.
        return len > 0.0f ? s * (0.5f * width / len) : Vector3(0.0f);
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 s0 = side(i), s1 = side(i + 1);
        const ColorVertex a{points[i] - s0, color}, b{points[i] + s0, color};
        const ColorVertex c{points[i + 1] + s1, color}, d{points[i + 1] - s1, color};
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
}

// The axes must be unit length for the sides to measure `size`.
void ColorGeometry::AddQuad(const Vector3& center, float size, const Color& color, const Vector3& right,
                            const Vector3& up) {
    const Vector3 r = right * (size * 0.5f), u = up * (size * 0.5f);
    const ColorVertex a{center - r - u, color}, b{center + r - u, color};
    const ColorVertex c{center + r + u, color}, d{center - r + u, color};
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void ColorGeometry::AddStreak(const Vector3& head, const Vector3& velocity, float lengthScale, float width,
                              const Color& color, const Vector3& eye) {
    const Vector3 tail = head - velocity * lengthScale;
    const Vector3 along = head - tail;
    // Also zero for a drop that is not moving, which the length check below then skips.
    Vector3 side = glm::cross(along, eye - head);
    const float length = glm::length(side);
    if (length < 1e-6f) return;  // seen end on: nothing to draw
    side *= width * 0.5f / length;
    const ColorVertex a{tail - side, color}, b{tail + side, color};
    const ColorVertex c{head + side, color}, d{head - side, color};
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void ColorGeometry::AddSegment(const Vector3& a, const Vector3& b, const Color& color) {
    segments_.insert(segments_.end(), {{a, color}, {b, color}});
}

void ColorGeometry::AddBoxEdges(const Matrix4& model, const Color& color) {
    Vector3 c[8];
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks one axis's sign: corner 5 (binary 101) is +x, -y, +z.
        const Vector4 local((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f, 1.0f);
        c[i] = Vector3(model * local);
    }
    // The two corners of an edge differ in one bit: four edges along x, then four along y, then
    // four along z.
    constexpr int EDGES[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                  {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& e : EDGES) AddSegment(c[e[0]], c[e[1]], color);
}

}  // namespace ak
