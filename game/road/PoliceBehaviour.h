#pragma once
// The police officer of the ticket scene: when enabled it walks up to the driver of the player's
// bus (the bus's driver waypoint, on the ground beside the cab) and stands there. `speed` is a
// distance per frame, not per second, as the figure has always walked.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "game/passengers/NPCAnimation.h"
#include "game/traffic/Waypoint.h"

namespace ak {

class PoliceBehaviour : public Component {
public:
    static constexpr int CLIP_STAND = 0;
    static constexpr int CLIP_WALK = 1;
    static constexpr float ARRIVED = 0.1f;

    Ref<NPCAnimation> anim;
    Ref<Waypoint> target;
    float speed = 2.0f;
    bool canMove = false;
    Vector3 targetRotation = Vec3::Zero;  // the point looked at

    static void Describe(TypeInfo<PoliceBehaviour>& t) {
        t.Field("anim", &PoliceBehaviour::anim).Field("speed", &PoliceBehaviour::speed);
    }

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace ak
