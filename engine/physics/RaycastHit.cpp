/*
 * Resolves a hit's object, hierarchy root and body through its collider, which must be non-null
 * and still alive.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace ak {

GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }

GameObject& RaycastHit::root() const { return collider->transform().root().gameObject(); }

Rigidbody* RaycastHit::rigidbody() const { return collider->attachedRigidbody(); }

}  // namespace ak
