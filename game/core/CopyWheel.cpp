#include "game/core/CopyWheel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace ak {

void CopyWheel::Describe(TypeInfo<CopyWheel>& t) { t.Field("wheel", &CopyWheel::wheel); }

void CopyWheel::LateUpdate() {
    const GameObject* node = wheel.Get();
    if (!node) return;
    const Transform* source = &node->transform();
    Transform& own = transform();
    const Vector3 at = own.localPosition();
    own.SetLocalPosition({at.x, source->localPosition().y, at.z});
    // The twist about x of the wheel's rotation: exact at any spin angle, where Euler angles
    // would fold spins past 90 degrees into the other two axes.
    const Quaternion q = source->localRotation();
    const float length = std::sqrt(q.w * q.w + q.x * q.x);
    own.SetLocalRotation(length > 1e-6f ? Quaternion(q.w / length, q.x / length, 0.0f, 0.0f) : Quat::Identity);
}

}  // namespace ak
