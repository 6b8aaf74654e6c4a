/*
 * Turns the progress of an animator state into the render settings' flash, rewritten in each
 * LateUpdate.
 */
#include "game/world/ThunderFlash.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/render/RenderSettings.h"

namespace ak {
namespace {

// A triangle: 1 at the peak, 0 from halfWidth away.
float Stroke(float t, float peak, float halfWidth) { return std::max(0.0f, 1.0f - std::abs(t - peak) / halfWidth); }

}  // namespace

float ThunderFlash::Curve(float t) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    // The strokes do not overlap: the first ends at 0.22, the second starts at 0.28 and reaches
    // 0.6 at 0.38.
    return std::min(1.0f, Stroke(t, 0.16f, 0.06f) + 0.6f * Stroke(t, 0.38f, 0.1f));
}

void ThunderFlash::OnCreate() {
    if (!animator.Get()) animator = GetComponent<Animator>();
}

void ThunderFlash::LateUpdate() {
    const Animator* a = animator.Get();
    const AnimatorStateInfo info = a ? a->GetCurrentAnimatorStateInfo(0) : AnimatorStateInfo{};
    RenderSettings::Current().flash = info.IsName(state) ? strength * Curve(info.normalizedTime) : 0.0f;
}

void ThunderFlash::OnDisable() { RenderSettings::Current().flash = 0.0f; }

}  // namespace ak
