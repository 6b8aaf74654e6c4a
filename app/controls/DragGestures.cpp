/*
 * Lends the vehicle package a gesture source through shared hooks, and feeds it from the first
 * touch each frame.
 */
#include "app/controls/DragGestures.h"

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "packages/vehicle/VehicleHooks.h"

namespace ak {

void DragGestures::OnEnable() {
    // An existing source wins; installed_ then stays false, which keeps Update and OnDisable
    // inactive.
    if (VehicleHooks::gestureMoving || VehicleHooks::gestureEnd) return;
    VehicleHooks::gestureMoving = &OnMoving;
    VehicleHooks::gestureEnd = &OnEnd;
    if (!VehicleHooks::isTouch) VehicleHooks::isTouch = [] { return Input::touchCount() > 0; };
    installed_ = true;
}

void DragGestures::OnDisable() {
    if (!installed_) return;
    // Cleared only while it still points here, so a source registered later survives.
    if (VehicleHooks::gestureMoving == &OnMoving) VehicleHooks::gestureMoving = nullptr;
    if (VehicleHooks::gestureEnd == &OnEnd) VehicleHooks::gestureEnd = nullptr;
    installed_ = false;
}

void DragGestures::Update() {
    if (!installed_ || Input::touchCount() == 0) return;
    const Touch touch = Input::GetTouch(0);
    // A zero movement has no direction to normalize; (3, 4) becomes (0.6, 0.8).
    if (touch.phase == TouchPhase::Moved && glm::length(touch.deltaPosition) > 0.0f) {
        OnMoving.Raise(glm::normalize(touch.deltaPosition));
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        OnEnd.Raise(touch.position);
    }
}

}  // namespace ak
