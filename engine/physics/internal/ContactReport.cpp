#include "engine/physics/internal/ContactReport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/physics/Collision.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderLookup.h"

namespace ak {

using bullet::FromBt;

namespace {

// Everything that hears about a collider: its object's components and, when the body is on
// another object, that object's too. A copy, since callbacks may add components.
// The components a callback of `c` reaches, as they are now (callbacks may add components), in
// `out`, which callers keep between calls so that steady callbacks allocate nothing.
const std::vector<Component*>& Listeners(const ColliderState& c, std::vector<Component*>& out) {
    out.clear();
    for (const auto& component : c.object.components()) out.push_back(component.get());
    const GameObject* bodyObject = c.body ? &c.body->rigidbody.gameObject() : nullptr;
    if (bodyObject && bodyObject != &c.object) {
        for (const auto& component : bodyObject->components()) out.push_back(component.get());
    }
    return out;
}

Vector3 Velocity(const ColliderState& c) { return c.body ? FromBt(c.body->body->getLinearVelocity()) : Vec3::Zero; }

bool Dynamic(const ObjectOwner* owner) { return owner && owner->body && owner->body->Dynamic(); }

}  // namespace

// Room for a busy street's contacts up front, so that steps do not grow it one by one.
ContactReport::ContactReport(const LayerCollisionMatrix& matrix) : matrix_(matrix) {
    found_.reserve(1024);
    for (auto* pairs : {&entered_, &exited_, &touched_, &parted_}) pairs->reserve(256);
}

void ContactReport::Overlap(const btCollisionObject& a, int childA, const btCollisionObject& b, int childB) {
    const ColliderState* x = ColliderAt(&a, childA);
    const ColliderState* y = ColliderAt(&b, childB);
    if (x && y && matrix_.Collide(x->layer, y->layer)) triggers_.Touch(x->id, y->id);
}

// Only solid pairs have manifolds: the dispatcher senses trigger pairs without them.
void ContactReport::Gather(btCollisionDispatcher& dispatcher) {
    found_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) GatherContacts(*dispatcher.getManifoldByIndexInternal(i));
    triggers_.Finish(entered_, exited_);
    contacts_.Finish(touched_, parted_);
}

void ContactReport::GatherContacts(const btPersistentManifold& m) {
    if (!Dynamic(OwnerOf(m.getBody0())) && !Dynamic(OwnerOf(m.getBody1()))) return;
    for (int j = 0; j < m.getNumContacts(); ++j) {
        const btManifoldPoint& p = m.getContactPoint(j);
        const ColliderState* a = ColliderAt(m.getBody0(), p.m_index0);
        const ColliderState* b = ColliderAt(m.getBody1(), p.m_index1);
        if (!a || !b) continue;
        // A pair starts touching when the shapes meet and stays so while Bullet keeps a point.
        if (p.getDistance() > 0.0f && !contacts_.Touching(a->id, b->id)) continue;
        contacts_.Touch(a->id, b->id);
        found_.push_back({PairTracker::MakePair(a->id, b->id), a->id, FromBt(p.getPositionWorldOnA()),
                          FromBt(p.getPositionWorldOnB()), FromBt(p.m_normalWorldOnB), p.getDistance()});
    }
}

void ContactReport::Forget(ObjectId id) {
    triggers_.Forget(id);
    contacts_.Forget(id);
}

void ContactReport::Deliver(const Find& find) {
    for (const auto& pair : exited_) DeliverTrigger(pair, false, find);
    for (const auto& pair : entered_) DeliverTrigger(pair, true, find);
    for (const auto& pair : touched_) DeliverCollision(pair, find);
}

void ContactReport::DeliverTrigger(const PairTracker::Pair& pair, bool enter, const Find& find) const {
    for (int side = 0; side < 2; ++side) {
        const ColliderState* self = find(side == 0 ? pair.a : pair.b);
        ColliderState* other = find(side == 0 ? pair.b : pair.a);
        if (!self || !other) return;
        Collider& otherCollider = other->collider;
        for (Component* c : Listeners(*self, listeners_)) {
            if (enter) Lifecycle::SendTriggerEnter(*c, otherCollider);
            else Lifecycle::SendTriggerExit(*c, otherCollider);
        }
    }
}

void ContactReport::DeliverCollision(const PairTracker::Pair& pair, const Find& find) const {
    for (int side = 0; side < 2; ++side) {
        const ColliderState* self = find(side == 0 ? pair.a : pair.b);
        ColliderState* other = find(side == 0 ? pair.b : pair.a);
        if (!self || !other) return;
        Collision& collision = collision_;
        collision.contacts.clear();
        collision.collider = &other->collider;
        collision.relativeVelocity = Velocity(*other) - Velocity(*self);
        for (const Contact& c : found_) {
            if (!(c.pair == pair)) continue;
            const bool selfFirst = c.first == self->id;
            collision.contacts.push_back({selfFirst ? c.onSecond : c.onFirst, selfFirst ? c.normalOnSecond : -c.normalOnSecond, c.distance});
        }
        for (Component* c : Listeners(*self, listeners_)) Lifecycle::SendCollisionEnter(*c, collision);
    }
}

}  // namespace ak
