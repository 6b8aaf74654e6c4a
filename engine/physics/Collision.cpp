/*
 * Reaches the other side's object and body through collider, which must not be null.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace ak {

GameObject& Collision::gameObject() const { return collider->gameObject(); }

Rigidbody* Collision::rigidbody() const { return collider->attachedRigidbody(); }

}  // namespace ak
