#pragma once
// What OnCollisionEnter receives: the other side of a solid contact in which a dynamic body
// takes part. Valid during the callback only.

#include <vector>

#include "engine/math/Vector.h"

namespace ak {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vector3 point = Vec3::Zero;   // on the other collider's surface
    Vector3 normal = Vec3::Zero;  // from the other collider towards the receiver's
    float separation = 0.0f;      // negative while they overlap
};

struct Collision {
    Collider* collider = nullptr;            // the other collider
    Vector3 relativeVelocity = Vec3::Zero;   // the other body's velocity minus the receiver's
    std::vector<ContactPoint> contacts;

    GameObject& gameObject() const;
    Rigidbody* rigidbody() const;
};

}  // namespace ak
