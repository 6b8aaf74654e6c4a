#include "game/traffic/VarkoAI2.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/traffic/Waypoint.h"

namespace ak {

void VarkoAI2::FixedUpdate() {
    if (const Waypoint* target = wp.Get()) Steer(target->transform().position());
    Transform& self = transform();
    self.SetPosition(self.position() + self.forward() * (Time::DeltaTime() * speed));
}

void VarkoAI2::Steer(const Vector3& target) {
    Transform& self = transform();
    const Vector3 local = self.InverseTransformPoint(target);
    const float length = glm::length(local);
    if (length <= 0.0f) return;
    newsteer = local.x / length * maxSteerAngle;
    // Behind, the sideways share shrinks to nothing again: past a waypoint met head-on it would
    // drive away for good.
    if (local.z < 0.0f) newsteer = std::signbit(local.x) ? -maxSteerAngle : maxSteerAngle;
    const Quaternion facing = Quat::LookRotation(target - self.position());
    self.SetRotation(Quat::RotateTowards(self.rotation(), facing, Time::DeltaTime() * std::abs(newsteer)));
}

}  // namespace ak
