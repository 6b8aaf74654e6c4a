/*
 * Exact ray tests against a box, a sphere and a capsule, each centred on the origin of its own
 * frame. The direction must have unit length, because the ray parameter is returned as the
 * distance. A ray that starts inside a shape reports no hit, and Within refuses hits behind the
 * start or beyond the length.
 */
#include "engine/physics/internal/RayShapes.h"

#include <cmath>
#include <limits>

namespace ak::rays {
namespace {

constexpr float PARALLEL = 1e-8f;

std::optional<Hit> Within(float t, float length, const Vector3& normal) {
    if (t < 0.0f || t > length) return std::nullopt;
    return Hit{t, normal};
}

Hit Nearer(const std::optional<Hit>& a, const Hit& b) { return a && a->distance <= b.distance ? *a : b; }

}  // namespace

std::optional<Hit> Box(const Vector3& origin, const Vector3& direction, float length, const Vector3& halfExtents) {
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    int face = -1;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const float o = origin[i];
        const float h = halfExtents[i];
        inside = inside && std::abs(o) < h;
        if (std::abs(direction[i]) < PARALLEL) {
            if (std::abs(o) > h) return std::nullopt;
            continue;
        }
        float t0 = (-h - o) / direction[i];
        float t1 = (h - o) / direction[i];
        if (t0 > t1) std::swap(t0, t1);
        // The ray is in the box once it has entered all three slabs, so the latest entry is the
        // hit and its axis names the face.
        if (t0 > near) {
            near = t0;
            face = i;
        }
        far = std::min(far, t1);
    }
    // Leaving one slab before entering another is a miss: with half extents of 1, from (-3, 0, 0)
    // along (0.6, 0.8, 0), y is left at 1.25 but x entered only at 3.33.
    if (inside || face < 0 || near > far) return std::nullopt;
    Vector3 normal = Vec3::Zero;
    normal[face] = direction[face] > 0.0f ? -1.0f : 1.0f;
    return Within(near, length, normal);
}

std::optional<Hit> Sphere(const Vector3& origin, const Vector3& direction, float length, float radius) {
    const float b = glm::dot(origin, direction);
    const float c = glm::dot(origin, origin) - radius * radius;
    if (c < 0.0f) return std::nullopt;
    // The quadratic with a = 1 and half of b: aimed at the centre from 5 away with radius 2, b =
    // -5 and c = 21 give disc = 4 and t = 3.
    const float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    return Within(t, length, (origin + direction * t) / radius);
}

std::optional<Hit> Capsule(const Vector3& origin, const Vector3& direction, float length, float radius,
                           float halfHeight, int axis) {
    Vector3 a = Vec3::Zero;
    a[axis] = 1.0f;
    const float along = glm::clamp(origin[axis], -halfHeight, halfHeight);
    // Without this, a start between the caps could hit a cap sphere from within the capsule.
    if (glm::length(origin - a * along) < radius) return std::nullopt;
    std::optional<Hit> best;
    for (const float end : {-halfHeight, halfHeight}) {
        if (const auto cap = Sphere(origin - a * end, direction, length, radius)) best = Nearer(best, *cap);
    }
    // The side: the infinite cylinder, kept where it lies between the caps.
    const Vector3 o = origin - a * origin[axis];
    const Vector3 d = direction - a * direction[axis];
    const float qa = glm::dot(d, d);
    // A ray along the axis can enter only through a cap.
    if (qa < PARALLEL) return best;
    const float qb = glm::dot(o, d);
    const float disc = qb * qb - qa * (glm::dot(o, o) - radius * radius);
    if (disc < 0.0f) return best;
    const float t = (-qb - std::sqrt(disc)) / qa;
    const Vector3 p = origin + direction * t;
    if (std::abs(p[axis]) > halfHeight) return best;
    const auto side = Within(t, length, (p - a * p[axis]) / radius);
    return side ? Nearer(best, *side) : best;
}

}  // namespace ak::rays
