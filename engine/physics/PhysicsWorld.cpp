// The physics world on Bullet.
//
//   construction and settings
//   membership: which body a collider or wheel belongs to
//   building Bullet objects: own objects (triggers, static solids), body compounds, vehicles
//   poses: carrying code moves in, writing simulated poses back
//   the step
//   queries
// The contacts and callbacks of a step are internal/ContactReport's, the query callbacks
// internal/SceneQueries'.

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/BulletContext.h"
#include "engine/physics/internal/BulletHeap.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderState.h"
#include "engine/physics/internal/ContactReport.h"
#include "engine/physics/internal/SceneQueries.h"
#include "engine/physics/internal/ShapeFactory.h"
#include "engine/physics/internal/TransformWatch.h"
#include "engine/physics/internal/WheelState.h"

namespace ak {

using bullet::FromBt;
using bullet::ToBt;

namespace {

constexpr float MIN_WHEEL_RADIUS = 0.01f;
// Spin of a wheel in the air fades by this factor each step.
constexpr float AIR_SPIN_FADE = 0.99f;
constexpr float RPM_PER_RADIAN_PER_SECOND = 60.0f / (2.0f * Mathf::PI);
constexpr std::size_t INITIAL_WATCHES = 1024;

Matrix4 LocalMatrix(const Transform& t) {
    return glm::scale(glm::translate(Matrix4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()), t.localScale());
}

// `t`'s local space in `ancestor`'s, from the local poses in between: exact and unchanged for
// as long as those are, however the ancestor moves.
Matrix4 LocalChain(const Transform& t, const Transform& ancestor) {
    if (&t == &ancestor || !t.parent()) return Matrix4(1.0f);
    return LocalChain(*t.parent(), ancestor) * LocalMatrix(t);
}

Quaternion RotationChain(const Transform& t, const Transform& ancestor) {
    if (&t == &ancestor || !t.parent()) return Quat::Identity;
    return RotationChain(*t.parent(), ancestor) * t.localRotation();
}

bool Live(const Component& c) {
    return c.enabled() && !c.IsDestroyPending() && c.gameObject().activeInHierarchy();
}

// Bullet's damping is the fraction of velocity lost per second; ours shrinks it by
// 1 / (1 + drag * dt) each step.
float BulletDamping(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    return 1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
}

btVector3 Freedom(int constraints, int firstBit) {
    auto axis = [&](int i) { return (constraints & (firstBit << i)) ? 0.0f : 1.0f; };
    return {axis(0), axis(1), axis(2)};
}

template <class T>
void EraseValue(std::vector<T>& v, const T& value) {
    v.erase(std::remove(v.begin(), v.end(), value), v.end());
}

template <class T>
void EraseOwned(std::vector<std::unique_ptr<T>>& v, const T* value) {
    std::erase_if(v, [value](const std::unique_ptr<T>& p) { return p.get() == value; });
}

}  // namespace

// ---- construction and settings --------------------------------------------------------------

namespace {

std::unique_ptr<BulletContext> MakeContext() {
    bullet::UsePooledHeap();
    return std::make_unique<BulletContext>();
}

}  // namespace

PhysicsWorld::PhysicsWorld() : bullet_(MakeContext()), report_(std::make_unique<ContactReport>(matrix_)) {
    bullet_->dispatcher.SetSink(report_.get());
    btDiscreteDynamicsWorld& world = bullet_->world;
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Static objects are left asleep and their bounds updated only when code moves them.
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&bullet_->filter);
    StockWatches();
    Runtime::Current().AddHook(FrameStage::PhysicsStep, [this] { Step(Time::DeltaTime()); });
}

// Watches for a busy street's moving objects up front, each with room for its usual members,
// so that a new peak of them in the middle of play takes no memory.
void PhysicsWorld::StockWatches() {
    colliders_.reserve(INITIAL_WATCHES);
    bodies_.reserve(INITIAL_WATCHES / 4);
    wheels_.reserve(INITIAL_WATCHES);
    watches_.reserve(INITIAL_WATCHES);
    spareWatches_.reserve(INITIAL_WATCHES);
    while (spareWatches_.size() < INITIAL_WATCHES) {
        auto watch = std::make_unique<TransformWatch>(*this);
        watch->colliders.reserve(2);
        spareWatches_.push_back(std::move(watch));
    }
}

PhysicsWorld::~PhysicsWorld() {
    // Every component has left by now (the runtime destroys its objects first); this only
    // keeps Bullet from outliving what it points at if one has not.
    while (!colliders_.empty()) Remove(colliders_.back()->collider);
    while (!wheels_.empty()) Remove(wheels_.back()->wheel);
    while (!bodies_.empty()) Remove(bodies_.back()->rigidbody);
}

PhysicsWorld& PhysicsWorld::Current() { return Runtime::Current().Module<PhysicsWorld>(); }

Vector3 PhysicsWorld::gravity() const { return FromBt(bullet_->world.getGravity()); }

void PhysicsWorld::SetGravity(const Vector3& g) { bullet_->world.setGravity(ToBt(g)); }

// An unchanged pair leaves the world's filters as they are (out-of-range layers are the
// matrix's to report).
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    const bool known = a >= 0 && a < Layers::COUNT && b >= 0 && b < Layers::COUNT;
    if (known && matrix_.Ignored(a, b) == ignore) return;
    matrix_.Ignore(a, b, ignore);
    refilter_ = true;
}

// ---- membership -----------------------------------------------------------------------------

BodyState* PhysicsWorld::FindBody(const Transform& t) const {
    for (const Transform* p = &t; p; p = p->parent()) {
        if (const auto* rb = p->gameObject().GetComponent<Rigidbody>(); rb && rb->state_) return rb->state_;
    }
    return nullptr;
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.state_) return;
    auto owned = std::make_unique<ColliderState>(collider);
    ColliderState& c = *owned;
    c.serial = nextSerial_++;
    collider.state_ = &c;
    colliders_.push_back(std::move(owned));
    c.watch = &Watch(collider.transform());
    c.watch->colliders.push_back(&c);
    Attach(c, FindBody(collider.transform()));
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderState* c = collider.state_;
    if (!c) return;
    // Leaving ends its overlaps without exit callbacks.
    report_->Forget(c->id);
    Detach(*c);
    EraseValue(c->watch->colliders, c);
    Unwatch(c->watch);
    collider.state_ = nullptr;
    EraseOwned(colliders_, c);
}

void PhysicsWorld::Changed(Collider& collider) {
    ColliderState* c = collider.state_;
    if (!c) return;
    c->changed = true;
    Enqueue(*c->watch);
}

void PhysicsWorld::Attach(ColliderState& c, BodyState* body) {
    const Transform& t = c.transform;
    c.body = body;
    c.owner.body = body;
    c.poseVersion = t.poseVersion();
    c.parent = t.parent();
    c.layer = c.object.layer();
    c.trigger = c.collider.isTrigger();
    c.changed = false;
    if (body && !c.trigger) {
        body->solids.push_back(&c);
        RequestRebuild(*body);
        return;
    }
    if (body) body->triggers.push_back(&c);
    BuildOwnObject(c);
}

void PhysicsWorld::Detach(ColliderState& c) {
    if (c.OwnObject()) RemoveOwnObject(c);
    // The compound must not keep pointing at a shape that may go before the body's rebuild.
    if (c.body && c.shape) c.body->compound->removeChildShape(c.shape.get());
    if (c.body) {
        EraseValue(c.body->solids, &c);
        EraseValue(c.body->triggers, &c);
        RequestRebuild(*c.body);
    }
    c.body = nullptr;
    c.owner.body = nullptr;
}

void PhysicsWorld::Reattach(ColliderState& c) {
    Detach(c);
    Attach(c, FindBody(c.transform));
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    if (rigidbody.state_) return;
    auto owned = std::make_unique<BodyState>(rigidbody);
    BodyState& b = *owned;
    rigidbody.state_ = &b;
    bodies_.push_back(std::move(owned));
    LendLists(b);
    b.watch = &Watch(rigidbody.transform());
    b.watch->body = &b;
    Rebuild(b);
    Adopt(b);
}

// Colliders and wheels below a new body that were static (or on an outer body) move to it.
void PhysicsWorld::Adopt(BodyState& b) {
    const GameObject& object = b.rigidbody.gameObject();
    object.GetComponentsInChildren(adoptColliders_, true);
    object.GetComponentsInChildren(adoptWheels_, true);
    for (Collider* collider : adoptColliders_) {
        ColliderState* c = collider->state_;
        if (c && c->body != &b && FindBody(collider->transform()) == &b) {
            Detach(*c);
            Attach(*c, &b);
        }
    }
    for (WheelCollider* wheel : adoptWheels_) {
        WheelState* w = wheel->state_;
        if (w && w->body != &b && FindBody(wheel->transform()) == &b) {
            DetachWheel(*w);
            AttachWheel(*w, &b);
        }
    }
}

namespace {

template <class T>
void Lend(std::vector<std::vector<T*>>& spare, std::vector<T*>& list) {
    if (spare.empty()) return;
    list = std::move(spare.back());
    spare.pop_back();
}

template <class T>
void Keep(std::vector<std::vector<T*>>& spare, std::vector<T*>& list) {
    list.clear();
    spare.push_back(std::move(list));
}

}  // namespace

// Pooled cars leave and join all the time; their bodies' lists keep their room in between.
void PhysicsWorld::LendLists(BodyState& b) {
    Lend(spareColliderLists_, b.solids);
    Lend(spareColliderLists_, b.triggers);
    Lend(spareWheelLists_, b.wheels);
}

void PhysicsWorld::KeepLists(BodyState& b) {
    Keep(spareColliderLists_, b.solids);
    Keep(spareColliderLists_, b.triggers);
    Keep(spareWheelLists_, b.wheels);
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    BodyState* b = rigidbody.state_;
    if (!b) return;
    std::vector<ColliderState*>& riders = riders_;
    riders.assign(b->solids.begin(), b->solids.end());
    riders.insert(riders.end(), b->triggers.begin(), b->triggers.end());
    std::vector<WheelState*>& wheels = riderWheels_;
    wheels.assign(b->wheels.begin(), b->wheels.end());
    for (ColliderState* c : riders) Detach(*c);
    for (WheelState* w : wheels) DetachWheel(*w);
    bullet_->world.removeRigidBody(b->body.get());
    rigidbody.state_ = nullptr;
    b->watch->body = nullptr;
    Unwatch(b->watch);
    KeepLists(*b);
    EraseOwned(bodies_, b);
    // Riders that stay enabled become static or join an outer body; the others are on their
    // way out and leave through their own OnDisable.
    for (ColliderState* c : riders) {
        if (Live(c->collider)) Attach(*c, FindBody(c->transform));
    }
    for (WheelState* w : wheels) {
        if (Live(w->wheel)) AttachWheel(*w, FindBody(w->wheel.transform()));
    }
}

// At once, so that forces added right after a change of mass meet the new mass.
void PhysicsWorld::Changed(Rigidbody& rigidbody) {
    if (rigidbody.state_) Rebuild(*rigidbody.state_);
}

void PhysicsWorld::Add(WheelCollider& wheel) {
    if (wheel.state_) return;
    auto owned = std::make_unique<WheelState>(wheel);
    WheelState& w = *owned;
    wheel.state_ = &w;
    wheels_.push_back(std::move(owned));
    w.watch = &Watch(wheel.transform());
    w.watch->wheels.push_back(&w);
    BodyState* body = FindBody(wheel.transform());
    if (!body) {
        Log::Warning("WheelCollider on '", wheel.gameObject().name(),
                     "': no Rigidbody on its object or above it, so the wheel does nothing");
    }
    AttachWheel(w, body);
}

void PhysicsWorld::Remove(WheelCollider& wheel) {
    WheelState* w = wheel.state_;
    if (!w) return;
    DetachWheel(*w);
    EraseValue(w->watch->wheels, w);
    Unwatch(w->watch);
    wheel.state_ = nullptr;
    EraseOwned(wheels_, w);
}

TransformWatch& PhysicsWorld::Watch(Transform& t) {
    if (auto* watch = dynamic_cast<TransformWatch*>(t.listener())) return *watch;
    if (spareWatches_.empty()) spareWatches_.push_back(std::make_unique<TransformWatch>(*this));
    watches_.push_back(std::move(spareWatches_.back()));
    spareWatches_.pop_back();
    watches_.back()->Bind(t);
    return *watches_.back();
}

void PhysicsWorld::Unwatch(TransformWatch*& watch) {
    TransformWatch* w = std::exchange(watch, nullptr);
    if (!w->Empty()) return;
    EraseValue(moved_, w);
    w->Unbind();
    const auto it = std::find_if(watches_.begin(), watches_.end(), [w](const auto& p) { return p.get() == w; });
    spareWatches_.push_back(std::move(*it));
    watches_.erase(it);
}

void TransformWatch::TransformChanged(Transform&, TransformChange change) { world.Queue(*this, change); }

void PhysicsWorld::Queue(TransformWatch& w, TransformChange change) {
    if (change == TransformChange::Parent) w.reparented = true;
    if (change == TransformChange::Pose && Carried(w)) return;
    Enqueue(w);
}

// Wheels read their place when their vehicle is built, so only a new parent concerns them; and a
// body's simulated pose moves the objects it carries along without changing their place in it.
bool PhysicsWorld::Carried(const TransformWatch& w) const {
    const BodyState* b = writingBack_;
    if (w.colliders.empty() && !w.body) return true;
    if (!b || (w.body && w.body != b)) return false;
    return std::all_of(w.colliders.begin(), w.colliders.end(), [b](const ColliderState* c) { return c->body == b; });
}

void PhysicsWorld::Enqueue(TransformWatch& w) {
    if (w.queued) return;
    w.queued = true;
    moved_.push_back(&w);
}

void PhysicsWorld::RequestRebuild(BodyState& b) {
    b.rebuild = true;
    Enqueue(*b.watch);
}

void PhysicsWorld::AttachWheel(WheelState& w, BodyState* body) {
    w.body = body;
    if (!body) return;
    body->wheels.push_back(&w);
    body->rebuildVehicle = true;
}

void PhysicsWorld::DetachWheel(WheelState& w) {
    if (w.body) {
        EraseValue(w.body->wheels, &w);
        w.body->rebuildVehicle = true;
    }
    w.body = nullptr;
    w.index = -1;
    w.wheel.rpm_ = 0.0f;
    w.wheel.grounded_ = false;
    w.wheel.suspensionLength_ = -1.0f;
}

// ---- building Bullet objects ----------------------------------------------------------------

std::uint32_t PhysicsWorld::Group(const ColliderState& c) const { return Layers::MaskOf(c.layer); }

void PhysicsWorld::BuildOwnObject(ColliderState& c) {
    const Transform& t = c.transform;
    c.scale = t.lossyScale();
    c.shape = bullet::MakeShape(c.collider.shape(), c.scale);
    c.bulletObject = std::make_unique<btCollisionObject>();
    c.bulletObject->setCollisionShape(c.shape.get());
    c.bulletObject->setUserPointer(&c.owner);
    if (c.trigger) c.bulletObject->setCollisionFlags(c.bulletObject->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (c.body) {
        // Moves every step with its body, so Bullet keeps its bounds up to date.
        c.bulletObject->setCollisionFlags(c.bulletObject->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        c.bulletObject->forceActivationState(DISABLE_DEACTIVATION);
        PlaceInBody(c);
        c.bulletObject->setWorldTransform(c.body->body->getWorldTransform() * c.offset);
    } else {
        c.bulletObject->forceActivationState(ISLAND_SLEEPING);
        c.bulletObject->setWorldTransform(StaticPose(c));
    }
    bullet_->world.addCollisionObject(c.bulletObject.get(), static_cast<int>(Group(c)),
                                      static_cast<int>(matrix_.MaskOf(c.layer)));
}

void PhysicsWorld::RemoveOwnObject(ColliderState& c) {
    bullet_->world.removeCollisionObject(c.bulletObject.get());
    c.bulletObject.reset();
    c.shape.reset();
}

void PhysicsWorld::Rebuild(BodyState& b) {
    Rigidbody& rb = b.rigidbody;
    const Transform& t = rb.transform();
    btDiscreteDynamicsWorld& world = bullet_->world;
    b.rebuild = false;
    b.scale = t.lossyScale();
    b.centerOfMass = b.scale * rb.centerOfMass();
    b.layer = rb.gameObject().layer();
    b.poseVersion = t.poseVersion();
    if (b.body) world.removeRigidBody(b.body.get());

    auto compound = std::make_unique<btCompoundShape>();
    std::uint32_t group = 0;
    std::uint32_t mask = 0;
    for (ColliderState* c : b.solids) {
        const Transform& ct = c->transform;
        c->scale = ct.lossyScale();
        c->shape = bullet::MakeShape(c->collider.shape(), c->scale);
        PlaceInBody(*c);
        c->poseVersion = ct.poseVersion();
        c->layer = c->object.layer();
        c->changed = false;
        compound->addChildShape(c->offset, c->shape.get());
        group |= Group(*c);
        mask |= matrix_.MaskOf(c->layer);
    }
    const bool dynamic = b.Dynamic();
    const float mass = dynamic ? std::max(rb.mass(), 1e-6f) : 0.0f;
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (dynamic) {
        // With no solid collider, a body still has the inertia of a unit sphere of its mass.
        if (b.solids.empty()) inertia.setValue(0.4f * mass, 0.4f * mass, 0.4f * mass);
        else compound->calculateLocalInertia(mass, inertia);
    }
    if (!b.body) {
        b.body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, compound.get(), inertia));
        b.body->setUserPointer(&b.owner);
    } else {
        b.body->setCollisionShape(compound.get());
        b.body->setMassProps(mass, inertia);
    }
    b.compound = std::move(compound);

    btRigidBody& body = *b.body;
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (!dynamic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    body.forceActivationState(DISABLE_DEACTIVATION);
    ApplyGravity(b);
    body.setLinearFactor(Freedom(rb.constraints(), Rigidbody::FREEZE_POSITION_X));
    body.setAngularFactor(Freedom(rb.constraints(), Rigidbody::FREEZE_ROTATION_X));
    ApplyDamping(b);
    const btTransform pose = BodyPose(b);
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    body.updateInertiaTensor();
    world.addRigidBody(&body, static_cast<int>(group), static_cast<int>(mask));
    for (ColliderState* c : b.triggers) {
        RemoveOwnObject(*c);
        BuildOwnObject(*c);
    }
    b.rebuildVehicle = true;
}

// A vehicle's weight is added by DriveVehicle instead, before its wheels act, so that springs
// and brakes meet it in the same step: at rest its velocity reads zero and brakes hold on slopes.
void PhysicsWorld::ApplyGravity(BodyState& b) const {
    btRigidBody& body = *b.body;
    const bool bullet = b.rigidbody.useGravity() && b.Dynamic() && !b.vehicle;
    body.setFlags(bullet ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(bullet ? bullet_->world.getGravity() : btVector3(0.0f, 0.0f, 0.0f));
}

void PhysicsWorld::ApplyDamping(BodyState& b) const {
    const float dt = stepDt_ > 0.0f ? stepDt_ : Time::FixedDeltaTime();
    b.body->setDamping(BulletDamping(b.rigidbody.drag(), dt), BulletDamping(b.rigidbody.angularDrag(), dt));
}

void PhysicsWorld::RebuildVehicle(BodyState& b) {
    b.rebuildVehicle = false;
    b.vehicle.reset();
    b.raycaster.reset();
    for (WheelState* w : b.wheels) w->index = -1;
    // A kinematic body is moved by code; its wheels only report.
    if (b.wheels.empty() || !b.Dynamic()) {
        ApplyGravity(b);
        return;
    }
    b.raycaster = std::make_unique<MaskedVehicleRaycaster>(bullet_->broadphase, b, bullet_->fixedGround, matrix_.MaskOf(b.layer));
    btRaycastVehicle::btVehicleTuning tuning;
    b.vehicle = std::make_unique<RecycledVehicle>(tuning, b.body.get(), b.raycaster.get());
    b.vehicle->setCoordinateSystem(0, 1, 2);
    const Transform& bodyTransform = b.rigidbody.transform();
    for (WheelState* w : b.wheels) {
        const Transform& t = w->wheel.transform();
        w->placement = LocalChain(t, bodyTransform);
        w->rotation = RotationChain(t, bodyTransform);
        w->hubCenter.reset();
        // Down the wheel's -Y; the axle is its -X so that Bullet's forward is our +Z.
        b.vehicle->addWheel(btVector3(0.0f, 0.0f, 0.0f), ToBt(w->rotation * Vec3::Down), ToBt(w->rotation * Vec3::Left),
                            w->wheel.suspensionDistance(), std::max(w->wheel.radius(), MIN_WHEEL_RADIUS), tuning, false);
        w->index = b.vehicle->getNumWheels() - 1;
    }
    ApplyGravity(b);
}

// The matrix changed: every object takes its new filter, bodies through a rebuild.
void PhysicsWorld::Refilter() {
    refilter_ = false;
    for (const auto& c : colliders_) {
        if (!c->OwnObject()) continue;
        bullet_->world.removeCollisionObject(c->bulletObject.get());
        bullet_->world.addCollisionObject(c->bulletObject.get(), static_cast<int>(Group(*c)),
                                          static_cast<int>(matrix_.MaskOf(c->layer)));
    }
    for (const auto& b : bodies_) RequestRebuild(*b);
}

// ---- poses ----------------------------------------------------------------------------------

btTransform PhysicsWorld::StaticPose(const ColliderState& c) const {
    const Transform& t = c.transform;
    return ToBt(t.TransformPoint(c.collider.center()), t.rotation());
}

// Bullet's body frame sits at the centre of mass, unscaled.
btTransform PhysicsWorld::BodyPose(const BodyState& b) const {
    const Transform& t = b.rigidbody.transform();
    const Quaternion rotation = t.rotation();
    return ToBt(t.position() + rotation * b.centerOfMass, rotation);
}

void PhysicsWorld::PlaceInBody(ColliderState& c) const {
    c.offset = BodyOffset(c, *c.body);
    c.localPosition = c.transform.localPosition();
    c.localRotation = c.transform.localRotation();
    c.localScale = c.transform.localScale();
}

bool PhysicsWorld::MovedInBody(const ColliderState& c) const {
    const Transform& t = c.transform;
    const Transform& bodyTransform = c.body->rigidbody.transform();
    if (&t == &bodyTransform) return false;
    if (t.parent() == &bodyTransform) {
        return t.localPosition() != c.localPosition || t.localRotation() != c.localRotation || t.localScale() != c.localScale;
    }
    return BodyOffset(c, *c.body) != c.offset || t.lossyScale() != c.scale;
}

btTransform PhysicsWorld::BodyOffset(const ColliderState& c, const BodyState& b) const {
    const Transform& t = c.transform;
    const Transform& bodyTransform = b.rigidbody.transform();
    const Vector3 local = Vector3(LocalChain(t, bodyTransform) * Vector4(c.collider.center(), 1.0f));
    return ToBt(b.scale * local - b.centerOfMass, RotationChain(t, bodyTransform));
}

// Carries in what changed since the last sync: only the queued watches, never a walk over all.
void PhysicsWorld::Sync() {
    if (refilter_) Refilter();
    // Colliders first; they may ask their bodies to rebuild, which queues more (hence indices).
    for (std::size_t i = 0; i < moved_.size(); ++i) SyncWatched(*moved_[i]);
    for (std::size_t i = 0; i < moved_.size(); ++i) {
        if (BodyState* b = moved_[i]->body) SyncBody(*b);
    }
    for (TransformWatch* w : moved_) {
        w->queued = false;
        w->reparented = false;
    }
    moved_.clear();
}

// After a new parent anywhere above it, an object's nearest body may be another one.
void PhysicsWorld::SyncWatched(TransformWatch& w) {
    for (ColliderState* c : w.colliders) {
        const bool registered = c->body || c->OwnObject();
        if (w.reparented && registered && FindBody(c->transform) != c->body) Reattach(*c);
        else if (c->Stale()) SyncCollider(*c);
    }
    if (!w.reparented) return;
    BodyState* body = FindBody(*w.transform);
    for (WheelState* wheel : w.wheels) {
        if (body == wheel->body) {
            // Its place in the body may differ.
            if (body) body->rebuildVehicle = true;
            continue;
        }
        DetachWheel(*wheel);
        AttachWheel(*wheel, body);
    }
}

void PhysicsWorld::SyncForQuery() {
    Sync();
    if (!aabbsStale_) return;
    // Bullet last bounded the bodies before it moved them.
    aabbsStale_ = false;
    for (const auto& b : bodies_) {
        if (b->Dynamic()) bullet_->world.updateSingleAabb(b->body.get());
    }
}

void PhysicsWorld::SyncCollider(ColliderState& c) {
    // Left by its body on the way out (its own OnDisable follows): nothing to carry.
    if (!c.body && !c.OwnObject()) return;
    const Transform& t = c.transform;
    const std::uint32_t version = t.poseVersion();
    const int layer = c.object.layer();
    if (t.parent() != c.parent || c.collider.isTrigger() != c.trigger) {
        Reattach(c);
        return;
    }
    c.poseVersion = version;
    const bool rebuilt = c.changed || layer != c.layer;
    c.changed = false;
    c.layer = layer;
    if (!c.body) {
        if (rebuilt || t.lossyScale() != c.scale) {
            RemoveOwnObject(c);
            BuildOwnObject(c);
            return;
        }
        c.bulletObject->setWorldTransform(StaticPose(c));
        bullet_->world.updateSingleAabb(c.bulletObject.get());
        return;
    }
    if (!rebuilt && !MovedInBody(c)) return;
    if (!c.OwnObject()) {
        RequestRebuild(*c.body);
        return;
    }
    RemoveOwnObject(c);
    BuildOwnObject(c);
}

void PhysicsWorld::SyncBody(BodyState& b) {
    const Transform& t = b.rigidbody.transform();
    const std::uint32_t version = t.poseVersion();
    if (version != b.poseVersion && t.lossyScale() != b.scale) b.rebuild = true;
    if (b.rigidbody.gameObject().layer() != b.layer) b.rebuild = true;
    if (b.rebuild) {
        Rebuild(b);
        return;
    }
    if (version == b.poseVersion) return;
    // Moved by code. A kinematic body gets the velocity of the move from Bullet; a dynamic one
    // is set down there with its velocity kept.
    b.poseVersion = version;
    const btTransform pose = BodyPose(b);
    b.body->setWorldTransform(pose);
    if (b.Dynamic()) b.body->setInterpolationWorldTransform(pose);
    bullet_->world.updateSingleAabb(b.body.get());
    PlaceTriggers(b);
}

void PhysicsWorld::PlaceTriggers(BodyState& b) {
    for (ColliderState* c : b.triggers) {
        c->bulletObject->setWorldTransform(b.body->getWorldTransform() * c->offset);
        bullet_->world.updateSingleAabb(c->bulletObject.get());
    }
}

void PhysicsWorld::WriteBack(BodyState& b) {
    const btTransform& pose = b.body->getWorldTransform();
    const Quaternion rotation = FromBt(pose.getRotation());
    Transform& t = b.rigidbody.transform();
    t.SetPositionAndRotation(FromBt(pose.getOrigin()) - rotation * b.centerOfMass, rotation);
    b.poseVersion = t.poseVersion();
}

// Runs the vehicle before the world steps (not as a Bullet action after it), so its impulses and
// the weight it carries are integrated in this step.
void PhysicsWorld::DriveVehicle(BodyState& b, float dt) {
    btRigidBody& body = *b.body;
    if (b.rigidbody.useGravity()) body.setLinearVelocity(body.getLinearVelocity() + bullet_->world.getGravity() * dt * body.getLinearFactor());
    const float mass = std::max(b.rigidbody.mass(), 1e-6f);
    for (WheelState* w : b.wheels) {
        const WheelCollider& wheel = w->wheel;
        btWheelInfo& info = b.vehicle->getWheelInfo(w->index);
        const float radius = std::max(wheel.radius(), MIN_WHEEL_RADIUS);
        const float travel = std::max(wheel.suspensionDistance(), 0.0f);
        if (w->hubCenter != wheel.center()) {
            w->hubCenter = wheel.center();
            w->hub = b.scale * Vector3(w->placement * Vector4(wheel.center(), 1.0f)) - b.centerOfMass;
        }
        info.m_chassisConnectionPointCS = ToBt(w->hub);
        info.m_wheelsRadius = radius;
        info.m_suspensionRestLength1 = travel;
        info.m_maxSuspensionTravelCm = travel * 100.0f;
        // Bullet's spring and damper are per kilogram of the body.
        info.m_suspensionStiffness = wheel.suspensionSpring() / mass;
        info.m_wheelsDampingCompression = wheel.suspensionDamper() / mass;
        info.m_wheelsDampingRelaxation = wheel.suspensionDamper() / mass;
        info.m_maxSuspensionForce = BT_LARGE_FLOAT;
        info.m_frictionSlip = wheel.friction();
        info.m_rollInfluence = wheel.rollInfluence();
        info.m_steering = wheel.steerAngle() * Mathf::DEG2RAD;
        const bool braking = wheel.brakeTorque() > 0.0f;
        info.m_engineForce = braking ? 0.0f : wheel.motorTorque() / radius;
        info.m_brake = braking ? wheel.brakeTorque() / radius * dt : 0.0f;
    }
    b.vehicle->updateVehicle(dt);
}

void PhysicsWorld::ReadWheelOutputs(BodyState& b, float dt) {
    const btRigidBody& body = *b.body;
    for (WheelState* w : b.wheels) {
        WheelCollider& wheel = w->wheel;
        const btWheelInfo& info = b.vehicle->getWheelInfo(w->index);
        wheel.grounded_ = info.m_raycastInfo.m_isInContact;
        wheel.suspensionLength_ = info.m_raycastInfo.m_suspensionLength;
        if (wheel.grounded_) {
            // Rolling without slip: the spin follows the ground speed along the steered wheel.
            const btVector3 velocity = body.getVelocityInLocalPoint(info.m_raycastInfo.m_contactPointWS - body.getCenterOfMassPosition());
            // The wheel's axle turns with the steering, not with the spin; forward is as Bullet's.
            const btVector3& normal = info.m_raycastInfo.m_contactNormalWS;
            btVector3 axle = -info.m_worldTransform.getBasis().getColumn(0);
            axle -= normal * normal.dot(axle);
            const btVector3 forward = normal.cross(axle);
            const float speed = forward.fuzzyZero() ? 0.0f : forward.normalized().dot(velocity);
            wheel.rpm_ = speed / std::max(wheel.radius(), MIN_WHEEL_RADIUS) * RPM_PER_RADIAN_PER_SECOND;
        } else {
            wheel.rpm_ *= AIR_SPIN_FADE;
        }
        wheel.spinDegrees_ = Mathf::Repeat(wheel.spinDegrees_ + wheel.rpm_ * 6.0f * dt, 360.0f);
    }
}

// ---- the step -------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    if (dt <= 0.0f) return;
    if (dt != stepDt_) {
        stepDt_ = dt;
        for (const auto& b : bodies_) ApplyDamping(*b);
    }
    Sync();
    for (const auto& b : bodies_) {
        if (b->rebuildVehicle) RebuildVehicle(*b);
        if (b->vehicle) DriveVehicle(*b, dt);
    }
    bullet_->world.stepSimulation(dt, 0);
    for (const auto& b : bodies_) {
        if (!b->Dynamic()) continue;
        writingBack_ = b.get();
        WriteBack(*b);
        writingBack_ = nullptr;
        PlaceTriggers(*b);
        if (b->vehicle) ReadWheelOutputs(*b, dt);
    }
    aabbsStale_ = true;
    report_->Gather(bullet_->dispatcher);
    report_->Deliver([this](ObjectId id) { return Find(id); });
}

// ---- contacts and callbacks -----------------------------------------------------------------

ColliderState* PhysicsWorld::Find(ObjectId id) const {
    // Pairs name colliders only; one that left the world has no record.
    const auto* collider = static_cast<const Collider*>(Runtime::Current().registry().Resolve(id));
    return collider ? collider->state_ : nullptr;
}

// ---- queries --------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                std::uint32_t layerMask, bool hitTriggers) {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
    SyncForQuery();
    return ClosestHit(bullet_->broadphase, origin, direction / length, std::min(maxDistance, Physics::MAX_RAY_LENGTH), layerMask,
                      hitTriggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                                                   bool hitTriggers) {
    SyncForQuery();
    return Overlaps(bullet_->world, center, radius, layerMask, hitTriggers);
}

}  // namespace ak
