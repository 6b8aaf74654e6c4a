#pragma once
// One wheel of the nearest Rigidbody on its object or above it: a ray-cast suspension with
// tyre friction (see docs/physics.md). The wheel hangs from `center` (the object's local space)
// down the object's -Y by up to `suspensionDistance`; it rolls about the object's X axis and
// steers about its Y axis. All wheels of one body form one vehicle. A wheel without a body
// writes a log line and does nothing.
//
// Units: metres, newtons (spring N/m, damper N·s/m), newton-metres for torques, degrees for the
// steer angle (positive turns towards the object's right). Outputs are those of the last step.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace ak {

class PhysicsWorld;
class Rigidbody;
struct WheelState;

class WheelCollider : public Component {
public:
    // Placement and suspension; read at every step.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) { center_ = center; }
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    float suspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float distance) { suspensionDistance_ = distance; }
    // The spring pushes with spring × compression; it is slack at full extension.
    float suspensionSpring() const { return suspensionSpring_; }
    void SetSuspensionSpring(float newtonsPerMetre) { suspensionSpring_ = newtonsPerMetre; }
    float suspensionDamper() const { return suspensionDamper_; }
    void SetSuspensionDamper(float newtonSecondsPerMetre) { suspensionDamper_ = newtonSecondsPerMetre; }
    // Tyre grip: the largest force along the ground is friction × the wheel's load.
    float friction() const { return friction_; }
    void SetFriction(float coefficient) { friction_ = coefficient; }
    // 0..1: how much of the sideways force acts at the height of the centre of mass (1) rather
    // than at the ground (0). Lower values keep tall vehicles from rolling over.
    float rollInfluence() const { return rollInfluence_; }
    void SetRollInfluence(float influence) { rollInfluence_ = influence; }

    // Inputs. While the brake torque is above zero the motor torque is not applied.
    float steerAngle() const { return steerAngle_; }
    void SetSteerAngle(float degrees) { steerAngle_ = degrees; }
    float motorTorque() const { return motorTorque_; }
    void SetMotorTorque(float newtonMetres) { motorTorque_ = newtonMetres; }
    float brakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float newtonMetres) { brakeTorque_ = newtonMetres; }

    // Outputs. rpm is signed, positive when rolling forwards; on the ground it matches the
    // ground speed (rpm × 2π × radius / 60 m/s); in the air it fades out.
    float rpm() const { return rpm_; }
    bool isGrounded() const { return grounded_; }
    // The wheel's centre and rotation (steer and spin included) in world space.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    Rigidbody* attachedRigidbody() const;

    // Recorded for the caller to read back; the wheel model takes one sub-step per step at
    // every speed (see docs/physics.md).
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);
    float substepSpeedThreshold() const { return substepSpeedThreshold_; }
    int substepsBelowThreshold() const { return substepsBelow_; }
    int substepsAboveThreshold() const { return substepsAbove_; }

    static void Describe(TypeInfo<WheelCollider>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    Vector3 center_ = Vec3::Zero;
    float radius_ = 0.5f;
    float suspensionDistance_ = 0.3f;
    float suspensionSpring_ = 35000.0f;
    float suspensionDamper_ = 4500.0f;
    float friction_ = 1.0f;
    float rollInfluence_ = 0.1f;
    float steerAngle_ = 0.0f;
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    float substepSpeedThreshold_ = 5.0f;
    int substepsBelow_ = 5;
    int substepsAbove_ = 1;

    float rpm_ = 0.0f;
    bool grounded_ = false;
    float suspensionLength_ = -1.0f;  // below center; < 0: fully extended
    float spinDegrees_ = 0.0f;
    WheelState* state_ = nullptr;
};

}  // namespace ak
