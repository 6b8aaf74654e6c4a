#pragma once
// A value in minValue..maxValue chosen by dragging. The value always reads within the range
// (rounded with wholeNumbers), also when a scene file wrote one outside. Setting it from code
// raises the value-changed list as a player's drag does, only when the value read back
// changes; SetValueWithoutNotify is the front end's silent way.

#include "engine/core/ActionList.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Selectable.h"

namespace ak {

class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    ActionList<float> onValueChanged;

    static void Describe(TypeInfo<Slider>& t);

    float value() const { return Constrain(value_); }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }

private:
    float Constrain(float value) const;
    void Set(float value, bool notify);

    float value_ = 0.0f;
};

}  // namespace ak
