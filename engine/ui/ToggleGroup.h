#pragma once
// Makes the toggles that name it exclusive: turning one on turns the others off, each of which
// then raises its value-changed list with false (before the one turned on raises true). Without
// allowSwitchOff the last toggle that is on cannot be turned off, so exactly one stays on.
// Members are the toggles naming this group anywhere in the group's own root tree, active or
// not (an options panel that is hidden keeps its toggles in step).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    static void Describe(TypeInfo<ToggleGroup>& t);

private:
    friend class Toggle;
    std::vector<Toggle*> Toggles() const;
    // `kept` was turned on: every other member goes off, raising its list when `notify`.
    void SwitchOffOthers(const Toggle& kept, bool notify);
    bool AnyOtherOn(const Toggle& toggle) const;
};

}  // namespace ak
