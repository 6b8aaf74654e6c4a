#pragma once
// Reuse of scene objects that come and go often (traffic cars, passengers, rain) instead of
// cloning and destroying them each time.
//
// A template's component is registered once with CreatePool. From then on Spawn hands out the
// instance of it that has been idle longest, or a fresh clone when none is idle, and Recycle
// parks an instance again: inactive, under the pool's own "_ObjectPool" object. The identity of
// a pooled object is the exact component Spawn returned: Recycle of any other component, or of
// anything the pool did not hand out, destroys that scene object instead. An unregistered
// template goes through the same calls, cloning and destroying for real. What Spawn returns is
// always active.
//
// The pool lives on "_ObjectPool" in the scene that was active when it was first needed and goes
// with that scene; the next scene gets a fresh, empty pool and registers its templates again.
// Once a template's idle list has been as long as it ever needs to be, a Spawn and Recycle pair
// of it allocates nothing.

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/infra/RingQueue.h"

namespace ak {

class Transform;

class ObjectPool : public Component {
public:
    static inline Ref<ObjectPool> _instance;
    // The live pool, made in the active scene when there is none (or it is going with its scene).
    static ObjectPool& instance();

    // Registers `original` with an empty idle list; a registered one keeps its list.
    static void CreatePool(Component& original);
    // A reused instance is parented first and then placed at position and rotation relative to
    // `parent` (the scene root when null); a fresh clone is placed in the world and ignores it.
    template <class T>
    static T& Spawn(T& original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
        return static_cast<T&>(instance().Take(original, TypeOf<T>(), position, rotation, parent));
    }
    template <class T>
    static T& Spawn(T& original, const Vector3& position) {
        return Spawn(original, position, Quat::Identity, nullptr);
    }
    template <class T>
    static T& Spawn(T& original) {
        return Spawn(original, Vec3::Zero);
    }
    static void Recycle(Component& obj);
    // Idle instances waiting for `original`; 0 when it is not registered.
    static int Count(const Component& original);
    // Forgets every template and every handed-out instance; moves and destroys nothing.
    static void Clear();

private:
    // Handed-out instance -> its template. Parking moves an instance's node out of this map into
    // its template's idle list and reuse moves it back, so neither allocates.
    using InstanceLookup = std::unordered_map<ObjectId, Ref<Component>>;
    using IdleEntry = InstanceLookup::node_type;

    Component& Take(Component& original, const TypeDescriptor& type, const Vector3& position,
                    const Quaternion& rotation, Transform* parent);
    void Park(Component& obj);
    // The front idle entry that is still a live `type`; stale ones are dropped on the way.
    static IdleEntry NextIdle(RingQueue<IdleEntry>& idle, const TypeDescriptor& type);
    static Component* Alive(ObjectId id);
    static Component& Clone(Component& original, const Vector3& position, const Quaternion& rotation);
    static void Place(Component& instance, const Vector3& position, const Quaternion& rotation, Transform* parent);

    // Template -> its idle instances, oldest first; a template is registered when it is a key.
    std::unordered_map<ObjectId, RingQueue<IdleEntry>> objectLookup;
    InstanceLookup templateLookup;
};

}  // namespace ak
