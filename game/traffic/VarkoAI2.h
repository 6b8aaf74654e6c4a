#pragma once
// The smallest kinematic follower: each physics step it turns towards its one waypoint and moves
// forward at `speed` units a second. It turns at |newsteer| degrees a second, where newsteer is
// the waypoint's sideways share of the way to it times maxSteerAngle: fast when the waypoint lies
// to the side, not at all when it is straight ahead. While the waypoint lies behind, it turns at
// the full maxSteerAngle, so that it comes back round after passing it and keeps circling it.
// The waypoint never changes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace ak {

class Waypoint;

class VarkoAI2 : public Component {
public:
    Ref<Waypoint> wp;
    float maxSteerAngle = 45.0f;
    float speed = 2.0f;     // units a second
    float newsteer = 0.0f;  // degrees a second, signed: positive to the right

    static void Describe(TypeInfo<VarkoAI2>& t) {
        t.Field("wp", &VarkoAI2::wp).Field("maxSteerAngle", &VarkoAI2::maxSteerAngle).Field("speed", &VarkoAI2::speed);
    }

protected:
    void FixedUpdate() override;

private:
    void Steer(const Vector3& target);
};

}  // namespace ak
