#pragma once
// Rotation helpers on GLM quaternions, in degrees and the runtime's axis conventions.
// Euler angles follow the order the game expects: applied about Z, then X, then Y.

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/math/Vector.h"

namespace ak {

using Quaternion = glm::quat;

namespace Quat {
inline const Quaternion Identity{1.0f, 0.0f, 0.0f, 0.0f};

Quaternion AngleAxis(float degrees, const Vector3& axis);
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
// Euler angles in degrees, each in 0..360, such that Euler(EulerAngles(q)) == q.
Vector3 EulerAngles(const Quaternion& q);
// Rotation whose +Z points along `forward` and whose +Y is as close to `up` as possible.
// A zero forward gives identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::Up);
// Angle between two rotations in degrees.
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
// Spherical interpolation, t clamped to 0..1, along the shorter arc.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
bool Approximately(const Quaternion& a, const Quaternion& b, float toleranceDegrees = 1e-2f);
}  // namespace Quat

}  // namespace ak
