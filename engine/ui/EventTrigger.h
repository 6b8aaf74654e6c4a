#pragma once
// Pointer press and release on an interface element, for scenes that act on a finger going
// down and coming up (a touch area, a hold-to-fill button) rather than on a click.

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class EventTrigger : public Component {
public:
    ActionList<> onPointerDown;
    ActionList<> onPointerUp;

    static void Describe(TypeInfo<EventTrigger>& t);

    // Delivered by the front end while the element is enabled on an active object.
    void PointerDown();
    void PointerUp();
};

}  // namespace ak
