/*
 * Applies a change to the toggle and, through its group, to the other members.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace ak {

void Toggle::Describe(TypeInfo<Toggle>& t) {
    t.Base<Selectable>()
     .Field("isOn", &Toggle::isOn_)
     .Field("group", &Toggle::group)
     .Field("onValueChanged", &Toggle::onValueChanged)
     .Operation("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::Press() {
    if (IsPressable()) SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group.Get();
    // The last member that is on stays on, and nothing is raised.
    if (!on && g && !g->allowSwitchOff && !g->AnyOtherOn(*this)) return;
    // Set before the others go off, so their listeners already read this toggle as on.
    isOn_ = on;
    if (on && g) g->SwitchOffOthers(*this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

}  // namespace ak
