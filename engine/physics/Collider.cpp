/*
 * Ties a collider to the current PhysicsWorld: OnEnable adds it, OnDisable removes it, and the
 * setters report changes in between. A null state_ means there is no world record to update, so a
 * setter then just stores its value.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/ColliderState.h"

namespace ak {

void Collider::Describe(TypeInfo<Collider>& t) {
    t.Field("center", &Collider::center_).Field("isTrigger", &Collider::isTrigger_);
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
    // Setting the same value again returns early and spares the world a needless update.
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    return state_ && state_->body ? &state_->body->rigidbody : nullptr;
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() {
    if (state_) PhysicsWorld::Current().Remove(*this);
}

void Collider::ShapeChanged() {
    if (state_) PhysicsWorld::Current().Changed(*this);
}

}  // namespace ak
