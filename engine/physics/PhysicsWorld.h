#pragma once
// The physics world of one runtime, on Bullet. Made on first use (the first collider, body,
// wheel or query) and torn down with its runtime; it steps from the runtime's physics hook.
//
// One step: carry in what code moved (static and kinematic colliders, teleported bodies),
// simulate, write dynamic bodies' poses back to their Transforms, then deliver trigger exits,
// trigger enters and collision enters, each set in the order of the pairs' collider ids.
// Trigger pairs need at least one side on a body; pairs of one body are never reported.
// docs/physics.md has the rules in full.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/core/TransformListener.h"
#include "engine/math/Vector.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/RaycastHit.h"

class btTransform;

namespace ak {

class Collider;
class Rigidbody;
class Transform;
class WheelCollider;
struct BodyState;
struct BulletContext;
class ContactReport;
struct ColliderState;
struct TransformWatch;
struct WheelState;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running runtime's world, made on first use.
    static PhysicsWorld& Current();

    Vector3 gravity() const;
    void SetGravity(const Vector3& g);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    const LayerCollisionMatrix& layerCollisions() const { return matrix_; }
    void IgnoreLayerCollision(int a, int b, bool ignore);

    // See Physics.h; here `hitTriggers` is already decided.
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      std::uint32_t layerMask, bool hitTriggers);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                                         bool hitTriggers);

    void Step(float dt);

    // From the components: OnEnable adds, OnDisable removes, setters report changes.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Changed(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Changed(Rigidbody& body);
    void Add(WheelCollider& wheel);
    void Remove(WheelCollider& wheel);

private:
    friend struct TransformWatch;

    void StockWatches();

    // Membership
    BodyState* FindBody(const Transform& t) const;
    void Attach(ColliderState& c, BodyState* body);
    void Detach(ColliderState& c);
    void Reattach(ColliderState& c);
    void AttachWheel(WheelState& w, BodyState* body);
    void DetachWheel(WheelState& w);
    void Adopt(BodyState& body);
    void LendLists(BodyState& body);
    void KeepLists(BodyState& body);
    TransformWatch& Watch(Transform& t);
    void Unwatch(TransformWatch*& watch);
    // A watched Transform changed: it is carried in at the next sync.
    void Queue(TransformWatch& watch, TransformChange change);
    bool Carried(const TransformWatch& watch) const;
    void Enqueue(TransformWatch& watch);
    void RequestRebuild(BodyState& b);

    // Building Bullet objects
    void BuildOwnObject(ColliderState& c);
    void RemoveOwnObject(ColliderState& c);
    void Rebuild(BodyState& b);
    void RebuildVehicle(BodyState& b);
    void ApplyGravity(BodyState& b) const;
    void ApplyDamping(BodyState& b) const;
    void Refilter();
    std::uint32_t Group(const ColliderState& c) const;

    // Poses
    btTransform StaticPose(const ColliderState& c) const;
    btTransform BodyPose(const BodyState& b) const;
    btTransform BodyOffset(const ColliderState& c, const BodyState& b) const;
    void PlaceInBody(ColliderState& c) const;
    bool MovedInBody(const ColliderState& c) const;
    void Sync();
    void SyncForQuery();
    void SyncWatched(TransformWatch& w);
    void SyncCollider(ColliderState& c);
    void SyncBody(BodyState& b);
    void PlaceTriggers(BodyState& b);
    void DriveVehicle(BodyState& b, float dt);
    void ReadWheelOutputs(BodyState& b, float dt);
    void WriteBack(BodyState& b);

    ColliderState* Find(ObjectId id) const;

    LayerCollisionMatrix matrix_;  // before the report, which reads it
    std::unique_ptr<BulletContext> bullet_;
    std::unique_ptr<ContactReport> report_;
    std::vector<std::unique_ptr<ColliderState>> colliders_;
    std::vector<std::unique_ptr<BodyState>> bodies_;
    std::vector<std::unique_ptr<WheelState>> wheels_;
    std::vector<std::unique_ptr<TransformWatch>> watches_;
    std::vector<std::unique_ptr<TransformWatch>> spareWatches_;
    // Kept lists for membership changes, which traffic makes all the time (cars pooled and back).
    std::vector<Collider*> adoptColliders_;
    std::vector<WheelCollider*> adoptWheels_;
    std::vector<ColliderState*> riders_;
    std::vector<WheelState*> riderWheels_;
    // The emptied member lists of bodies that left, with their room, for the next bodies.
    std::vector<std::vector<ColliderState*>> spareColliderLists_;
    std::vector<std::vector<WheelState*>> spareWheelLists_;
    // Watches changed since the last sync, each once.
    std::vector<TransformWatch*> moved_;
    // The body whose simulated pose is being written back: its own objects need no sync for it.
    const BodyState* writingBack_ = nullptr;
    std::uint64_t nextSerial_ = 0;
    float stepDt_ = 0.0f;
    bool queriesHitTriggers_ = true;
    bool refilter_ = false;
    bool aabbsStale_ = false;
};

}  // namespace ak
