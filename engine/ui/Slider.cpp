/*
 * Constrains the value on reads and on writes, so a directly loaded field needs no separate check.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace ak {

void Slider::Describe(TypeInfo<Slider>& t) {
    t.Base<Selectable>()
     .Field("minValue", &Slider::minValue)
     .Field("maxValue", &Slider::maxValue)
     .Field("wholeNumbers", &Slider::wholeNumbers)
     .Field("value", &Slider::value_)
     .Field("onValueChanged", &Slider::onValueChanged)
     .Operation("SetValue", &Slider::SetValue);
}

float Slider::Constrain(float value) const {
    const float clamped = Mathf::Clamp(value, minValue, maxValue);
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    const float next = Constrain(value);
    // Compares constrained values: at 2 in a 0..10 range with whole numbers, setting 2.4 rounds to
    // 2 and raises nothing.
    if (next == this->value()) return;
    // Stored first, so listeners read the new value.
    value_ = next;
    if (notify) onValueChanged.Invoke(next);
}

}  // namespace ak
