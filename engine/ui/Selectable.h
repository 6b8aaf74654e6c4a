#pragma once
// Base of the controls a player presses or drags (buttons, toggles, sliders, text inputs).
// A control is pressable while it is enabled on an active object, its own interactable flag is
// set and no group above it forbids interaction. The front end delivers a player's actions
// only to pressable controls; code may still set values directly.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Selectable : public Component {
public:
    bool interactable = true;

    static void Describe(TypeInfo<Selectable>& t);

    void SetInteractable(bool value) { interactable = value; }
    bool IsPressable() const;
};

}  // namespace ak
