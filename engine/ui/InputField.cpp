/*
 * Hands the text to onEndEdit when editing finishes; an unpressable field keeps its text but
 * raises nothing.
 */
#include "engine/ui/InputField.h"

namespace ak {

void InputField::Describe(TypeInfo<InputField>& t) {
    t.Base<Selectable>()
     .Field("text", &InputField::text)
     .Field("onEndEdit", &InputField::onEndEdit)
     .Operation("SetText", &InputField::SetText);
}

void InputField::EndEdit() {
    if (IsPressable()) onEndEdit.Invoke(text);
}

}  // namespace ak
