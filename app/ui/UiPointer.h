#pragma once
// The mouse acting on the interface as a finger would, against where things were drawn in the
// last frame (UiDrawer::hits): a press on a control goes to its EventTrigger (pointer down, and
// pointer up at the release wherever it is), a slider follows the drag from the press on, a
// button or toggle is pressed when the release is still over it, and a text input takes the
// keyboard until Return, Escape or a press elsewhere ends the edit. A press on no control is a
// touch on the empty screen: the caller feeds it to the runtime's input.
// Call between frames only, as every feed of the runtime's input.

#include <string>

#include <imgui.h>

#include "app/ui/UiHit.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace ak {

class GameObject;

class UiPointer {
public:
    // True when the press landed on a control.
    bool Press(const UiHitList& hits, const ImVec2& at);
    void Move(const ImVec2& at);
    // True when the press that is ending was on a control.
    bool Release(const ImVec2& at);

    bool editing() const { return editing_.Get() != nullptr; }
    const Ref<InputField>& editingField() const { return editing_; }
    void Type(const std::string& utf8);
    void Backspace();
    void EndEdit();

private:
    void DragSlider(const ImVec2& at);

    Ref<GameObject> pressed_;
    UiHit pressedHit_;
    Ref<InputField> editing_;
    bool active_ = false;
};

}  // namespace ak
