/*
 * Combines the control's own state with that of its groups, walking the ancestors only once the
 * own checks pass.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace ak {

void Selectable::Describe(TypeInfo<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable).Operation("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsPressable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

}  // namespace ak
