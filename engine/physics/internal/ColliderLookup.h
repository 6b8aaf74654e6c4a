#pragma once
// From a Bullet collision object (and a compound child index) to the collider behind it.

#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/ColliderState.h"

namespace ak {

inline const ObjectOwner* OwnerOf(const btCollisionObject* object) {
    return static_cast<const ObjectOwner*>(object->getUserPointer());
}

// `index` picks the child of a body's compound; null for objects that are not ours.
inline ColliderState* ColliderAt(const btCollisionObject* object, int index) {
    const ObjectOwner* owner = OwnerOf(object);
    if (!owner) return nullptr;
    if (owner->collider) return owner->collider;
    const auto& solids = owner->body->solids;
    return index >= 0 && index < static_cast<int>(solids.size()) ? solids[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace ak
