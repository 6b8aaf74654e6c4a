#pragma once
// An on/off switch. Setting it from code raises its value-changed list exactly as a player's
// press does, whenever the value changes (the same value again raises nothing); the group, if
// any, keeps its members exclusive (see ToggleGroup). SetIsOnWithoutNotify changes the value,
// group included, without raising anything: for the front end's own use. A scene file's isOn
// is taken as it is, silently.

#include "engine/core/ActionList.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Selectable.h"

namespace ak {

class ToggleGroup;

class Toggle : public Selectable {
public:
    Ref<ToggleGroup> group;
    ActionList<bool> onValueChanged;

    static void Describe(TypeInfo<Toggle>& t);

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    // The player's press: flips the toggle when it is pressable.
    void Press();

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);

    bool isOn_ = false;
};

}  // namespace ak
