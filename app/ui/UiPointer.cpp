/*
 * Turns press, move and release into control events, using the control and rectangle stored at the
 * press. Until a press hits something, Move and Release do nothing. Text editing is tracked
 * separately and outlives the release.
 */
#include "app/ui/UiPointer.h"

#include <algorithm>

#include "app/ui/InterfaceActions.h"
#include "app/ui/Utf8.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

namespace ak {

bool UiPointer::Press(const UiHitList& hits, const ImVec2& at) {
    // Searched from the back so the topmost control wins; entries whose object is gone are
    // skipped.
    const auto hit = std::find_if(hits.rbegin(), hits.rend(), [&](const UiHit& h) { return h.object.Get() && h.Contains(at); });
    InputField* field = hit != hits.rend() ? hit->object.Get()->GetComponent<InputField>() : nullptr;
    // Pressing the field already being edited keeps its edit going.
    if (editing_.Get() && editing_.Get() != field) EndEdit();
    if (hit == hits.rend()) return false;
    active_ = true;
    pressed_ = hit->object;
    pressedHit_ = *hit;
    GameObject& object = *hit->object.Get();
    InterfaceActions::PointerDown(object);
    if (field && field->IsPressable()) editing_ = field;
    DragSlider(at);
    return true;
}

void UiPointer::Move(const ImVec2& at) {
    if (active_) DragSlider(at);
}

bool UiPointer::Release(const ImVec2& at) {
    if (!active_) return false;
    active_ = false;
    GameObject* object = pressed_.Get();
    pressed_ = {};
    // An object gone since the press gets no events, yet the release still counts as a control's.
    if (!object) return true;
    InterfaceActions::PointerUp(*object);
    if (pressedHit_.Contains(at)) InterfaceActions::Press(*object);
    return true;
}

void UiPointer::DragSlider(const ImVec2& at) {
    GameObject* object = pressed_.Get();
    Slider* slider = object ? object->GetComponent<Slider>() : nullptr;
    if (!slider || !slider->IsPressable()) return;
    const ImVec2 lo = pressedHit_.min, hi = pressedHit_.max;
    const bool vertical = hi.y - lo.y > hi.x - lo.x;
    const float t = vertical ? (at.y - lo.y) / std::max(hi.y - lo.y, 1.0f) : (at.x - lo.x) / std::max(hi.x - lo.x, 1.0f);
    // With a box from x 100 to 300 and a range of 0 to 10, x 250 gives 7.5; beyond the ends the
    // clamp holds.
    InterfaceActions::Slide(*slider, slider->minValue + std::clamp(t, 0.0f, 1.0f) * (slider->maxValue - slider->minValue));
}

void UiPointer::Type(const std::string& utf8) {
    if (InputField* f = editing_.Get()) f->text += utf8;
}

void UiPointer::Backspace() {
    if (InputField* f = editing_.Get()) Utf8::PopBack(f->text);
}

void UiPointer::EndEdit() {
    InputField* f = editing_.Get();
    // Cleared first, so editing() is already false while the field's own EndEdit runs.
    editing_ = {};
    if (f) f->EndEdit();
}

}  // namespace ak
