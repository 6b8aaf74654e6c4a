#pragma once
// Vector types of the runtime. Conventions: left-handed, +Y up, +Z forward, +X right; a positive
// angle about +Y turns +Z towards +X. GLM's formulas already satisfy this (its rotations and
// cross product are the same arithmetic); only the reading of the axes differs.

#include <glm/glm.hpp>

namespace ak {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4 = glm::mat4;

namespace Vec3 {
inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};

float Distance(const Vector3& a, const Vector3& b);
// Unit vector, or zero for a vector too short to normalise.
Vector3 Normalized(const Vector3& v);
// Moves `current` towards `target` by at most `maxDelta`, never past it.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
// Angle between two directions in degrees, 0..180.
float Angle(const Vector3& from, const Vector3& to);
// Angle from `from` to `to` in degrees, signed by the turn about `axis` (positive = clockwise
// seen from the tip of `axis`, i.e. towards the right about +Y).
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
bool Approximately(const Vector3& a, const Vector3& b, float tolerance = 1e-5f);
}  // namespace Vec3

}  // namespace ak
