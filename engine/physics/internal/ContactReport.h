#pragma once
// The trigger and collision pairs in one step's contact manifolds, compared with the step before,
// and the callbacks that follow. Collected after Bullet's step and delivered after that, never
// from inside Bullet's callbacks.

#include <functional>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/math/Vector.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/internal/PairTracker.h"

namespace ak {

class Component;
struct ColliderState;

class ContactReport {
public:
    // A registered collider by id, or null once it has left the world.
    using Find = std::function<ColliderState*(ObjectId)>;

    // Reads every manifold; trigger manifolds are then cleared, so that the next step's narrow
    // phase starts afresh instead of keeping points that go stale as things move.
    void Gather(btCollisionDispatcher& dispatcher, const LayerCollisionMatrix& matrix);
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

    void GatherTriggers(const btPersistentManifold& m, const LayerCollisionMatrix& matrix);
    void GatherContacts(const btPersistentManifold& m);
    void DeliverTrigger(const PairTracker::Pair& pair, bool enter, const Find& find) const;
    void DeliverCollision(const PairTracker::Pair& pair, const Find& find) const;

    PairTracker triggers_;
    PairTracker contacts_;
    std::vector<Contact> found_;
    std::vector<PairTracker::Pair> entered_;
    std::vector<PairTracker::Pair> exited_;
    std::vector<PairTracker::Pair> touched_;
    std::vector<PairTracker::Pair> parted_;
    // Deliveries never nest (callbacks run no physics step), so one buffer serves them all.
    mutable std::vector<Component*> listeners_;
};

}  // namespace ak
