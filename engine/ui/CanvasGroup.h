#pragma once
// Opacity and pressability of a whole interface subtree. Enabled groups on an object and its
// ancestors combine: their alphas multiply, and any one that is not interactable makes every
// control below it unpressable. A group at alpha 0 still lets its controls be pressed.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;

    static void Describe(TypeInfo<CanvasGroup>& t);

    void SetAlpha(float value) { alpha = value; }

    // The opacity the front end draws `object` with (0..1), from the groups on it and above it.
    static float AlphaOf(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace ak
