/*
 * Keeps a body's settings in the component and passes its motion on to the Bullet body behind
 * state_. Setters store the value first and then report the change, so a value set while
 * unregistered simply stays in the field. Velocities and forces are not kept in the component:
 * they act on the Bullet body at once, and a later read of the velocity sees them.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/BulletMath.h"

namespace ak {

using bullet::FromBt;
using bullet::ToBt;

void Rigidbody::Describe(TypeInfo<Rigidbody>& t) {
    t.Field("mass", &Rigidbody::mass_)
     .Field("drag", &Rigidbody::drag_)
     .Field("angularDrag", &Rigidbody::angularDrag_)
     .Field("useGravity", &Rigidbody::useGravity_)
     .Field("isKinematic", &Rigidbody::isKinematic_)
     .Field("centerOfMass", &Rigidbody::centerOfMass_)
     .Field("constraints", &Rigidbody::constraints_);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Rigidbody::OnDisable() {
    // Testing state_ first also avoids Current(), which would make a world just to remove nothing
    // from it.
    if (state_) PhysicsWorld::Current().Remove(*this);
}

void Rigidbody::SettingsChanged() {
    if (state_) PhysicsWorld::Current().Changed(*this);
}

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    SettingsChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    SettingsChanged();
}

void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    SettingsChanged();
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    centerOfMass_ = local;
    SettingsChanged();
}

void Rigidbody::SetConstraints(int bits) {
    constraints_ = bits;
    SettingsChanged();
}

Vector3 Rigidbody::velocity() const { return state_ ? FromBt(state_->body->getLinearVelocity()) : Vec3::Zero; }

void Rigidbody::SetVelocity(const Vector3& v) {
    if (state_) state_->body->setLinearVelocity(ToBt(v));
}

Vector3 Rigidbody::angularVelocity() const { return state_ ? FromBt(state_->body->getAngularVelocity()) : Vec3::Zero; }

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (state_) state_->body->setAngularVelocity(ToBt(w));
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (!state_) return Vec3::Zero;
    const btRigidBody& body = *state_->body;
    // Despite its name, the Bullet call wants an offset from the centre of mass along world axes,
    // and returns linear velocity plus angular velocity × offset. Turning at 2 rad/s about Y, a
    // point 3 m along X gets an extra 6 m/s along -Z.
    return FromBt(body.getVelocityInLocalPoint(ToBt(worldPoint) - body.getCenterOfMassPosition()));
}

namespace {

// Every mode as an impulse now; a force spread over the step gives the same velocity at its end.
btVector3 AsImpulse(const Vector3& f, ForceMode mode, float mass) {
    // With a step of 0.02 s and a mass of 2 kg, a Force of 10 gives an impulse of 0.2, so 0.1 m/s;
    // an Acceleration of 10 gives 0.4, so 0.2 m/s. Multiplying by the mass cancels Bullet's later
    // division by it.
    const float dt = Time::FixedDeltaTime();
    switch (mode) {
        case ForceMode::Force: return ToBt(f * dt);
        case ForceMode::Acceleration: return ToBt(f * dt * mass);
        case ForceMode::Impulse: return ToBt(f);
        case ForceMode::VelocityChange: return ToBt(f * mass);
    }
    // Reached only by a value outside the enum, which then counts as an Impulse.
    return ToBt(f);
}

}  // namespace

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!state_ || isKinematic_) return;
    state_->body->applyCentralImpulse(AsImpulse(force, mode, mass_));
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    if (!state_ || isKinematic_) return;
    btRigidBody& body = *state_->body;
    // The lever arm runs from the centre of mass, not the object's origin; a force through that
    // centre adds no spin.
    body.applyImpulse(AsImpulse(force, mode, mass_), ToBt(worldPoint) - body.getCenterOfMassPosition());
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!state_ || isKinematic_) return;
    btRigidBody& body = *state_->body;
    const float dt = Time::FixedDeltaTime();
    // The two velocity modes multiply by the angular factor themselves, because setAngularVelocity
    // does not apply it as applyTorqueImpulse does. Without it they would turn the body about axes
    // whose factor is zero.
    switch (mode) {
        case ForceMode::Force: body.applyTorqueImpulse(ToBt(torque * dt)); return;
        case ForceMode::Impulse: body.applyTorqueImpulse(ToBt(torque)); return;
        // These two ignore the inertia: they change the angular velocity directly.
        case ForceMode::Acceleration: body.setAngularVelocity(body.getAngularVelocity() + ToBt(torque * dt) * body.getAngularFactor()); return;
        case ForceMode::VelocityChange: body.setAngularVelocity(body.getAngularVelocity() + ToBt(torque) * body.getAngularFactor()); return;
    }
}

}  // namespace ak
