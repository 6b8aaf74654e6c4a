/*
 * Keeps a pressed flag that pointer events set and clear and that other code polls, listening
 * while the component is enabled.
 */
#include "packages/vehicle/HoldButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventTrigger.h"

namespace ak {

void HoldButton::OnEnable() {
    EventTrigger* trigger = GetComponent<EventTrigger>();
    if (!trigger) {
        Log::Error("HoldButton on '", gameObject().name(), "': no EventTrigger on the object, so it is never pressed");
        return;
    }
    trigger->onPointerDown.AddListener(this, &HoldButton::Press);
    trigger->onPointerUp.AddListener(this, &HoldButton::Release);
}

void HoldButton::OnDisable() {
    // Once the listeners are gone, the finger's up event would not arrive, and the button would
    // still read as pressed when enabled again.
    Release();
    if (EventTrigger* trigger = GetComponent<EventTrigger>()) {
        trigger->onPointerDown.RemoveListener(this, &HoldButton::Press);
        trigger->onPointerUp.RemoveListener(this, &HoldButton::Release);
    }
}

}  // namespace ak
