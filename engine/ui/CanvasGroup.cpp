/*
 * Combines the enabled groups on an object and its ancestors into one opacity or one permission,
 * walking the parents afresh on each query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace ak {
namespace {

template <class Visit>
void ForEachEnabledGroup(const GameObject& object, Visit visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            // Skipping a disabled group leaves it neutral: it neither dims nor blocks.
            if (g->enabled()) visit(*g);
        }
    }
}

}  // namespace

void CanvasGroup::Describe(TypeInfo<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha)
     .Field("interactable", &CanvasGroup::interactable)
     .Operation("SetAlpha", &CanvasGroup::SetAlpha);
}

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1.0f;
    // Each alpha is clamped before multiplying, so a stored 2 counts as 1: 2 and 0.5 give 0.5, not
    // 1.
    ForEachEnabledGroup(object, [&](const CanvasGroup& g) { alpha *= Mathf::Clamp01(g.alpha); });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachEnabledGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

}  // namespace ak
