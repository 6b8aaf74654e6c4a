#pragma once
// The trigger and collision pairs of one step, compared with the step before, and the callbacks
// that follow. Trigger pairs come from the dispatcher's overlap tests during Bullet's step,
// collision pairs from the contact manifolds after it; callbacks are delivered after the step,
// never from inside Bullet.

#include <functional>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/math/Vector.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/internal/PairTracker.h"
#include "engine/physics/internal/SensingDispatcher.h"

namespace ak {

class Component;
struct ColliderState;

class ContactReport final : public OverlapSink {
public:
    // A registered collider by id, or null once it has left the world.
    using Find = std::function<ColliderState*(ObjectId)>;

    explicit ContactReport(const LayerCollisionMatrix& matrix);

    // A trigger pair overlaps in this step (from the dispatcher, inside Bullet's step).
    void Overlap(const btCollisionObject& a, int childA, const btCollisionObject& b, int childB) override;
    // Reads the step's contact manifolds and closes the step's pairs.
    void Gather(btCollisionDispatcher& dispatcher);
    // Trigger exits, then trigger enters, then collision enters, each in pair order. Callbacks
    // may remove colliders; a removed one hears nothing more.
    void Deliver(const Find& find);
    // A collider left the world: its pairs end without callbacks.
    void Forget(ObjectId id);

private:
    struct Contact {
        PairTracker::Pair pair;
        ObjectId first;  // the collider of the manifold's body 0
        Vector3 onFirst;
        Vector3 onSecond;
        Vector3 normalOnSecond;  // from the second towards the first
        float distance;
    };

    void GatherContacts(const btPersistentManifold& m);
    void DeliverTrigger(const PairTracker::Pair& pair, bool enter, const Find& find) const;
    void DeliverCollision(const PairTracker::Pair& pair, const Find& find) const;

    const LayerCollisionMatrix& matrix_;
    PairTracker triggers_;
    PairTracker contacts_;
    std::vector<Contact> found_;
    std::vector<PairTracker::Pair> entered_;
    std::vector<PairTracker::Pair> exited_;
    std::vector<PairTracker::Pair> touched_;
    std::vector<PairTracker::Pair> parted_;
    // Deliveries never nest (callbacks run no physics step), so one buffer serves them all,
    // and one collision whose contact list keeps its room.
    mutable std::vector<Component*> listeners_;
    mutable Collision collision_;
};

}  // namespace ak
