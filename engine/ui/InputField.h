#pragma once
// A one-line text input. The front end writes the player's typing into `text` and calls
// EndEdit when the player finishes (enter or leaving the field), which raises the end-edit list
// with the text.

#include <string>

#include "engine/core/ActionList.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Selectable.h"

namespace ak {

class InputField : public Selectable {
public:
    std::string text;
    ActionList<std::string> onEndEdit;

    static void Describe(TypeInfo<InputField>& t);

    void SetText(const std::string& value) { text = value; }
    void EndEdit();
};

}  // namespace ak
