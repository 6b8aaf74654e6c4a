#pragma once
// The closest hit of a ray cast. Valid for the frame it was made in: keep a Ref<Collider> to
// hold on to the collider longer.

#include "engine/math/Vector.h"

namespace ak {

class Collider;
class GameObject;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point = Vec3::Zero;
    Vector3 normal = Vec3::Zero;  // of the surface hit, pointing back towards the ray
    float distance = 0.0f;        // from the origin, in world units

    GameObject& gameObject() const;
    // The top of the hit object's hierarchy.
    GameObject& root() const;
    Rigidbody* rigidbody() const;
};

}  // namespace ak
