/*
 * Walks the officer to the bus's driver waypoint, fetched once on enabling, then switches to the
 * standing pose and stops updating.
 */
#include "game/road/PoliceBehaviour.h"

#include "engine/core/GameObject.h"
#include "game/core/BusElementAssistant.h"

namespace ak {
namespace {

void Play(const Ref<NPCAnimation>& anim, int clip) {
    if (NPCAnimation* a = anim.Get()) a->Play(clip);
}

}  // namespace

void PoliceBehaviour::OnEnable() {
    canMove = true;
    target = BusElementAssistant::Driver();
    Play(anim, CLIP_WALK);
}

void PoliceBehaviour::Update() {
    const Waypoint* goal = target.Get();
    if (!canMove || !goal) return;
    Transform& t = transform();
    const Vector3 to = goal->transform().position();
    // Never oversteps the goal: with speed 2, a distance of 5 becomes 3, then 1, then 0.
    t.SetPosition(Vec3::MoveTowards(t.position(), to, speed));
    // Looking at the goal at the officer's own height keeps the figure upright.
    targetRotation = {to.x, t.position().y, to.z};
    t.LookAt(targetRotation);
    if (Vec3::Distance(t.position(), to) >= ARRIVED) return;
    Play(anim, CLIP_STAND);
    canMove = false;
}

}  // namespace ak
