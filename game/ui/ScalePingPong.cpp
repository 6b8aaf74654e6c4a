/*
 * Eases the scale towards currentTargetScale each frame and swaps that goal between targetScale
 * and normalScale. Nothing moves until StartPingPong copies target into place, so a later change
 * of target needs another start.
 */
#include "game/ui/ScalePingPong.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace ak {

void ScalePingPong::Describe(TypeInfo<ScalePingPong>& t) {
    t.Field("target", &ScalePingPong::target)
        .Field("speed", &ScalePingPong::speed)
        .Field("normalScale", &ScalePingPong::normalScale)
        .Operation("StartPingPong", &ScalePingPong::StartPingPong)
        .Operation("StopPingPong", &ScalePingPong::StopPingPong);
}

void ScalePingPong::StartPingPong() {
    targetScale = currentTargetScale = {target, target, target};
    isScaling = true;
}

void ScalePingPong::StopPingPong() {
    isScaling = false;
    transform().SetLocalScale(normalScale);
}

void ScalePingPong::Update() {
    if (!isScaling) return;
    // Each frame covers a share of what is left: at speed 1 and 0.02 s, 2 %.
    const Vector3 scale = Vec3::Lerp(transform().localScale(), currentTargetScale, Time::DeltaTime() * speed);
    transform().SetLocalScale(scale);
    // For a uniform scale, 0.1 in 3-D is about 0.058 on each axis.
    if (Vec3::Distance(scale, currentTargetScale) >= SWITCH_DISTANCE) return;
    currentTargetScale = currentTargetScale.x == targetScale.x ? normalScale : targetScale;
}

}  // namespace ak
