/*
 * Checks the active state separately for press and release, so an element disabled mid-hold raises
 * no release.
 */
#include "engine/ui/EventTrigger.h"

namespace ak {

void EventTrigger::Describe(TypeInfo<EventTrigger>& t) {
    t.Field("onPointerDown", &EventTrigger::onPointerDown).Field("onPointerUp", &EventTrigger::onPointerUp);
}

void EventTrigger::PointerDown() {
    if (isActiveAndEnabled()) onPointerDown.Invoke();
}

void EventTrigger::PointerUp() {
    if (isActiveAndEnabled()) onPointerUp.Invoke();
}

}  // namespace ak
