/*
 * Registers a wheel with the physics world and works out its visible pose from the suspension
 * length, steer angle and spin.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/WheelState.h"

namespace ak {

void WheelCollider::Describe(TypeInfo<WheelCollider>& t) {
    t.Field("center", &WheelCollider::center_)
     .Field("radius", &WheelCollider::radius_)
     .Field("suspensionDistance", &WheelCollider::suspensionDistance_)
     .Field("suspensionSpring", &WheelCollider::suspensionSpring_)
     .Field("suspensionDamper", &WheelCollider::suspensionDamper_)
     .Field("friction", &WheelCollider::friction_)
     .Field("rollInfluence", &WheelCollider::rollInfluence_);
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold) {
    substepSpeedThreshold_ = speedThreshold;
    substepsBelow_ = stepsBelowThreshold;
    substepsAbove_ = stepsAboveThreshold;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = transform();
    const float drop = suspensionLength_ < 0.0f ? suspensionDistance_ : suspensionLength_;
    rotation = t.rotation();
    // The drop must use the object's rotation before steer and spin are added; a spin of 90
    // degrees would otherwise turn the drop from down to sideways along Z.
    position = t.TransformPoint(center_) + rotation * Vec3::Down * drop;
    // Spin is applied innermost, so its axle turns with the steering.
    rotation = rotation * Quat::AngleAxis(steerAngle_, Vec3::Up) * Quat::AngleAxis(spinDegrees_, Vec3::Right);
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    // Null both while the wheel is unregistered and while it is registered without a body above
    // it.
    return state_ && state_->body ? &state_->body->rigidbody : nullptr;
}

void WheelCollider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void WheelCollider::OnDisable() {
    if (state_) PhysicsWorld::Current().Remove(*this);
}

}  // namespace ak
