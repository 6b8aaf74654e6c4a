/*
 * Derives lit or unlit from the clock and an animator's bool on each late update, then writes the
 * matching material into one slot.
 */
#include "engine/anim/ParameterBlink.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace ak {

bool ParameterBlink::Lit() const {
    const Animator* source = animator.Get();
    if (!source) source = gameObject().GetComponentInParent<Animator>();
    if (!source || !source->GetBool(parameter) || period <= 0.0f) return false;
    const double cycle = Time::ElapsedTimeDouble() / static_cast<double>(period) + static_cast<double>(phase);
    // Only the fraction of the cycle counts: period 2 and phase 0.5 at 3.5 seconds give 2.25, so
    // 0.25, which is lit.
    return cycle - std::floor(cycle) < 0.5;
}

void ParameterBlink::LateUpdate() {
    Renderer* target = renderer.Get();
    if (!target) target = GetComponent<Renderer>();
    const std::size_t choice = Lit() ? 1 : 0;
    if (!target || materials.size() <= choice || slot < 0) return;
    auto& slots = target->sharedMaterials;
    const auto index = static_cast<std::size_t>(slot);
    if (index < slots.size()) slots[index] = materials[choice];
}

}  // namespace ak
