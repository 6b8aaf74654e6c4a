#pragma once
// A body that the colliders on its object and below it move with: dynamic (simulated; the step
// writes its pose back to the Transform) or kinematic (moved by code; the step reads its pose).
// Setting the Transform of a dynamic body moves it there, keeping its velocity.
//
// Units: kilograms, metres, seconds; angular velocity in radians per second about world axes.
// The centre of mass sits at `centerOfMass` in the object's local space (default: its origin).
// `drag` and `angularDrag` shrink the velocities by the factor 1 / (1 + drag * dt) each step.
// Bodies never sleep. Velocities read zero, and forces are dropped, while the body is not enabled.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace ak {

class PhysicsWorld;
struct BodyState;

// Force: newtons, spread over the step. Acceleration: m/s², mass ignored. Impulse: N·s, at
// once. VelocityChange: m/s, at once, mass ignored. Torques alike, about world axes.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
public:
    // Bits of `constraints`: axes along which the body does not move or about which it does not turn.
    static constexpr int FREEZE_POSITION_X = 1 << 1;
    static constexpr int FREEZE_POSITION_Y = 1 << 2;
    static constexpr int FREEZE_POSITION_Z = 1 << 3;
    static constexpr int FREEZE_ROTATION_X = 1 << 4;
    static constexpr int FREEZE_ROTATION_Y = 1 << 5;
    static constexpr int FREEZE_ROTATION_Z = 1 << 6;

    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    const Vector3& centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(const Vector3& local);
    int constraints() const { return constraints_; }
    void SetConstraints(int bits);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    // Velocity of the body's material at a world point.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    static void Describe(TypeInfo<Rigidbody>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void SettingsChanged();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    Vector3 centerOfMass_ = Vec3::Zero;
    int constraints_ = 0;
    // The world's record of this body while it is registered.
    BodyState* state_ = nullptr;
};

}  // namespace ak
