/*
 * Moves the conductor along a chain of waypoints in answer to the bus's door events. An event sets
 * the direction and the first node through Walk; Update then steps towards the current node each
 * frame, and Arrive takes the next node or ends in a resting pose. canMove gates the whole walk,
 * and isDown decides whether links are followed backwards or forwards.
 */
#include "game/passengers/KernekBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/BusElementAssistant.h"
#include "game/infra/FaceLevel.h"
#include "game/passengers/NPCAnimation.h"
#include "game/passengers/PassengerWaypoint.h"

namespace ak {

void KernekBehaviour::Describe(TypeInfo<KernekBehaviour>& t) {
    t.Field("anim", &KernekBehaviour::anim)
        .Field("stairWaypoint", &KernekBehaviour::stairWaypoint)
        .Field("doorWaypoint", &KernekBehaviour::doorWaypoint)
        .Field("speed", &KernekBehaviour::speed)
        .Operation("SetKernekTurun", &KernekBehaviour::SetKernekTurun)
        .Operation("SetKernekNaik", &KernekBehaviour::SetKernekNaik)
        .Operation("StopMoving", &KernekBehaviour::StopMoving);
}

void KernekBehaviour::OnEnable() {
    BusElementAssistant::OnBusDoorOpen.Add(this, &KernekBehaviour::SetKernekTurun);
    BusElementAssistant::OnBusDoorClose.Add(this, &KernekBehaviour::SetKernekNaik);
}

// Undoes OnEnable pair for pair, so a disabled conductor no longer reacts to the door.
void KernekBehaviour::OnDisable() {
    BusElementAssistant::OnBusDoorOpen.Remove(this, &KernekBehaviour::SetKernekTurun);
    BusElementAssistant::OnBusDoorClose.Remove(this, &KernekBehaviour::SetKernekNaik);
}

void KernekBehaviour::SetKernekTurun() { Walk(true); }
void KernekBehaviour::SetKernekNaik() { Walk(false); }

void KernekBehaviour::Walk(bool down) {
    canMove = true;
    isDown = down;
    targetWaypoint = down ? stairWaypoint : doorWaypoint;
    if (NPCAnimation* poses = anim.Get()) poses->Play(WALK_POSE);
}

void KernekBehaviour::Update() {
    if (!canMove) return;
    PassengerWaypoint* node = targetWaypoint.Get();
    if (!node) {  // a path node the bus lacks
        canMove = false;
        return;
    }
    const Vector3 goal = node->transform().position();
    targetRotation = WalkTowards(transform(), goal, speed, Time::DeltaTime());
    // Measured after this frame's step, so reaching a node and choosing the next one happen in the
    // same frame.
    if (Vec3::Distance(transform().position(), goal) < ARRIVED) Arrive(*node);
}

void KernekBehaviour::Arrive(PassengerWaypoint& node) {
    if (isDown) {
        if (node.previousTarget.empty()) return Rest(DOWN_POSE);
        // Going down follows the links backwards. A predecessor that is no walking node gives null
        // here, and the next Update then ends the walk.
        targetWaypoint = AsPassengerWaypoint(node.Prev());
        return;
    }
    if (node.nextTargets.empty()) return Rest(UP_POSE);
    targetWaypoint = AsPassengerWaypoint(node.Next());
}

void KernekBehaviour::Rest(int pose) {
    if (NPCAnimation* poses = anim.Get()) poses->Play(pose);
    canMove = false;
}

}  // namespace ak
