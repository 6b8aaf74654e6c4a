/*
 * Invokes onClick for a press, or silently drops the press when IsPressable is false.
 */
#include "engine/ui/Button.h"

namespace ak {

void Button::Describe(TypeInfo<Button>& t) {
    t.Base<Selectable>().Field("onClick", &Button::onClick).Operation("Press", &Button::Press);
}

void Button::Press() {
    if (!IsPressable()) return;
    onClick.Invoke();
}

}  // namespace ak
