/*
 * Casts one ray of a fan, turning the forward axis about the up axis, and reports whether it met
 * anything on the layer mask.
 */
#include "game/traffic/RayFan.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/DebugLines.h"
#include "engine/physics/Physics.h"

namespace ak {

bool RayFan::Hits(float angle, float length) const {
    const Vector3 direction = Quat::AngleAxis(angle, up) * forward;
    DebugLines::DrawRay(origin, direction * length);
    if (!Physics::Raycast(origin, direction, length, layerMask)) return false;
    DebugLines::DrawRay(origin, direction * length, Color::Red());
    return true;
}

}  // namespace ak
