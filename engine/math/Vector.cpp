/*
 * Measures and steps GLM vectors, with a guard wherever a length becomes a divisor, so that
 * zero-length input gives a defined result instead of NaN.
 */
#include "engine/math/Vector.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace ak::Vec3 {

float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }

Vector3 Normalized(const Vector3& v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : Zero;
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    const Vector3 delta = target - current;
    const float dist = glm::length(delta);
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + delta / dist * maxDelta;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

float Angle(const Vector3& from, const Vector3& to) {
    const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos returns NaN.
    const float cosine = Mathf::Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::RAD2DEG;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    // The cross product gives the turn's side: +Z to +X yields +Y, so about +Y the angle is +90,
    // and the reverse is -90.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

bool Approximately(const Vector3& a, const Vector3& b, float tolerance) {
    return glm::length(a - b) <= tolerance;
}

}  // namespace ak::Vec3
