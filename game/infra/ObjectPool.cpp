/*
 * Tracks instances by moving map nodes between two containers: templateLookup while an instance is
 * handed out, its template's queue in objectLookup while it is idle. Take draws from the queue or
 * clones, and Park returns the node to it. Entries are keyed by id, so Alive checks that an idle
 * instance still exists before it is counted or reused.
 */
#include "game/infra/ObjectPool.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace ak {

// Every static entry point comes through here, so even Count can create the pool.
ObjectPool& ObjectPool::instance() {
    ObjectPool* pool = _instance.Get();
    if (pool && !pool->IsDestroyPending()) return *pool;
    pool = &GameObject::Create("_ObjectPool").AddComponent<ObjectPool>();
    _instance = pool;
    return *pool;
}

void ObjectPool::CreatePool(Component& original) { instance().objectLookup.try_emplace(original.Id()); }

void ObjectPool::Recycle(Component& obj) { instance().Park(obj); }

// Dead entries are skipped but stay queued, so the result can be below the queue's size.
int ObjectPool::Count(const Component& original) {
    const ObjectPool& pool = instance();
    const auto idle = pool.objectLookup.find(original.Id());
    if (idle == pool.objectLookup.end()) return 0;
    int count = 0;
    for (std::size_t i = 0; i < idle->second.Size(); ++i) {
        if (Alive(idle->second.At(i).key())) ++count;
    }
    return count;
}

// Instances still in use lose their node here, so a later Recycle destroys them.
void ObjectPool::Clear() {
    ObjectPool& pool = instance();
    pool.objectLookup.clear();
    pool.templateLookup.clear();
}

Component& ObjectPool::Take(Component& original, const TypeDescriptor& type, const Vector3& position,
                            const Quaternion& rotation, Transform* parent) {
    const auto idle = objectLookup.find(original.Id());
    // This clone gets no templateLookup entry, which is why Park will destroy it.
    if (idle == objectLookup.end()) return Clone(original, position, rotation);
    IdleEntry entry = NextIdle(idle->second, type);
    if (entry.empty()) {
        Component& fresh = Clone(original, position, rotation);
        templateLookup.emplace(fresh.Id(), Ref<Component>(original));
        return fresh;
    }
    // The key must be read before the node moves into the map, which leaves the handle empty.
    Component& reused = *Alive(entry.key());
    templateLookup.insert(std::move(entry));
    Place(reused, position, rotation, parent);
    return reused;
}

// A second Recycle of the same instance finds no node and destroys the object; the entry already
// queued goes stale and NextIdle drops it.
void ObjectPool::Park(Component& obj) {
    IdleEntry entry = templateLookup.extract(obj.Id());
    if (entry.empty()) {
        Destroy(obj.gameObject());
        return;
    }
    const auto idle = objectLookup.find(entry.mapped().Id());
    assert(idle != objectLookup.end() && "ObjectPool: a handed-out instance's template is always registered");
    idle->second.PushBack(std::move(entry));
    obj.transform().SetParent(&transform());
    obj.gameObject().SetActive(false);
}

// The type check backs the static_cast that Spawn applies to the result.
ObjectPool::IdleEntry ObjectPool::NextIdle(RingQueue<IdleEntry>& idle, const TypeDescriptor& type) {
    while (!idle.Empty()) {
        IdleEntry entry = idle.PopFront();
        const Component* c = Alive(entry.key());
        if (c && c->Type().IsA(type)) return entry;
    }
    return {};
}

// Gone, or going at the end of this frame (recycled twice, or its scene is unloading).
Component* ObjectPool::Alive(ObjectId id) {
    Component* c = Ref<Component>::FromId(id).Get();
    return c && !c->IsDestroyPending() ? c : nullptr;
}

Component& ObjectPool::Clone(Component& original, const Vector3& position, const Quaternion& rotation) {
    Component& copy = Instantiate(original, position, rotation);
    copy.gameObject().SetActive(true);  // a template may rest inactive
    return copy;
}

void ObjectPool::Place(Component& instance, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    Transform& t = instance.transform();
    t.SetParent(parent, false);
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
    instance.gameObject().SetActive(true);
}

}  // namespace ak
