#pragma once
// The bus's conductor (kernek): steps down to the door when the door opens and goes back up when
// it closes. Each door change restarts the walk from its first node, wherever the conductor is.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace ak {

class NPCAnimation;
class PassengerWaypoint;

class KernekBehaviour : public Component {
public:
    static constexpr int WALK_POSE = 1;
    static constexpr int DOWN_POSE = 3;  // standing at the end of the stair
    static constexpr int UP_POSE = 4;    // standing at the door
    static constexpr float ARRIVED = 0.1f;

    Ref<NPCAnimation> anim;
    Ref<PassengerWaypoint> targetWaypoint;
    Ref<PassengerWaypoint> stairWaypoint;  // first node going down
    Ref<PassengerWaypoint> doorWaypoint;   // first node going up
    float speed = 2.0f;
    bool canMove = false;
    bool isDown = false;
    Vector3 targetRotation = Vec3::Zero;

    static void Describe(TypeInfo<KernekBehaviour>& t);

    void SetKernekTurun();  // door opened: get down
    void SetKernekNaik();   // door closed: go up
    void StopMoving() { canMove = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Walk(bool down);
    void Arrive(PassengerWaypoint& node);
    void Rest(int pose);
};

}  // namespace ak
