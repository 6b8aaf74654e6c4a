/*
 * Copies the wheel collider's world pose to this object's Transform in LateUpdate, leaving it
 * alone when the reference gives none.
 */
#include "engine/physics/WheelFollower.h"

#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"

namespace ak {

void WheelFollower::LateUpdate() {
    const WheelCollider* source = wheel.Get();
    if (!source) return;
    Vector3 position;
    Quaternion rotation;
    source->GetWorldPose(position, rotation);
    transform().SetPositionAndRotation(position, rotation);
}

}  // namespace ak
