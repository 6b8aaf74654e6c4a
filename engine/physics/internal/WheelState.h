#pragma once
// The world's record of one registered wheel collider.

#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/internal/Recycled.h"

namespace ak {

class WheelCollider;
struct BodyState;
struct TransformWatch;

struct WheelState : Recycled<WheelState> {
    explicit WheelState(WheelCollider& w) : wheel(w) {}

    WheelCollider& wheel;
    BodyState* body = nullptr;  // null: no body yet, the wheel does nothing
    TransformWatch* watch = nullptr;
    int index = -1;             // in the body's vehicle
    // The wheel object's local space in the body object's, and its rotation there; read when
    // the vehicle is built.
    Matrix4 placement{1.0f};
    Quaternion rotation = Quat::Identity;
    // The hub in the body's centre-of-mass frame, and the `center` it was worked out for.
    std::optional<Vector3> hubCenter;
    Vector3 hub = Vec3::Zero;
};

}  // namespace ak
