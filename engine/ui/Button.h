#pragma once
// A push button: a press by the player runs its click list (scene bindings, then run-time
// listeners) when the button is pressable.

#include "engine/core/ActionList.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Selectable.h"

namespace ak {

class Button : public Selectable {
public:
    ActionList<> onClick;

    static void Describe(TypeInfo<Button>& t);

    // The player's press, as the front end (or a scripted run) delivers it.
    void Press();
};

}  // namespace ak
