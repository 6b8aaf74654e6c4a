#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace ak::Quat {
namespace {

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d;
}

}  // namespace

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    // A unit axis (Euler's three, a wheel's) is its own normal; the square root and divisions
    // would give it back unchanged.
    const Vector3 n = glm::dot(axis, axis) == 1.0f ? axis : Vec3::Normalized(axis);
    if (n == Vec3::Zero) return Identity;
    return glm::angleAxis(degrees * Mathf::DEG2RAD, n);
}

Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, Vec3::Up) * AngleAxis(x, Vec3::Right) * AngleAxis(z, Vec3::Forward);
}

Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 EulerAngles(const Quaternion& q) {
    // Matrix of R = Ry * Rx * Rz; read the angles back from its entries.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row].
    const float sinX = Mathf::Clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::fabs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the whole yaw into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(x * Mathf::RAD2DEG), Wrap360(y * Mathf::RAD2DEG), Wrap360(z * Mathf::RAD2DEG)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Vec3::Normalized(forward);
    if (z == Vec3::Zero) return Identity;
    Vector3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) {
        // Forward parallel to up: any perpendicular right will do; keep it stable.
        x = glm::cross(std::fabs(z.y) < 0.99f ? Vec3::Up : Vec3::Forward, z);
    }
    x = glm::normalize(x);
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return 2.0f * std::acos(Mathf::Clamp(d, 0.0f, 1.0f)) * Mathf::RAD2DEG;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion target = b;
    if (glm::dot(a, b) < 0.0f) target = -b;
    return glm::normalize(glm::slerp(a, target, Mathf::Clamp01(t)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle <= maxDegreesDelta || angle == 0.0f) return to;
    return Slerp(from, to, maxDegreesDelta / angle);
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Vec3::Normalized(from);
    const Vector3 b = Vec3::Normalized(to);
    if (a == Vec3::Zero || b == Vec3::Zero) return Identity;
    return glm::rotation(a, b);
}

bool Approximately(const Quaternion& a, const Quaternion& b, float toleranceDegrees) {
    return Angle(a, b) <= toleranceDegrees;
}

}  // namespace ak::Quat
