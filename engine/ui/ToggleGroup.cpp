/*
 * Finds the members afresh on each call by searching the whole root tree, so no list has to be
 * kept when toggles join or leave.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace ak {

void ToggleGroup::Describe(TypeInfo<ToggleGroup>& t) { t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> members = transform().root().gameObject().GetComponentsInChildren<Toggle>(true);
    std::erase_if(members, [this](const Toggle* t) { return t->group.Get() != this; });
    return members;
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    const std::vector<Toggle*> members = Toggles();
    return std::any_of(members.begin(), members.end(), [&](const Toggle* t) { return t != &toggle && t->isOn(); });
}

void ToggleGroup::SwitchOffOthers(const Toggle& kept, bool notify) {
    for (Toggle* t : Toggles()) {
        // Members already off are skipped, so their lists are not raised.
        if (t == &kept || !t->isOn()) continue;
        t->isOn_ = false;
        // Members go off one at a time, so a listener can still find later members on.
        if (notify) t->onValueChanged.Invoke(false);
    }
}

}  // namespace ak
