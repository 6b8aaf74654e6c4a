#pragma once
// Where the vehicle package calls into the game. The package includes no game header: the game
// registers its own functions and events here (game/infra does it at start-up). Anything left
// unregistered is simply not called: no gear icon, no cabin turning, no re-initialising wheel.

#include <functional>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace ak {

class VehicleHooks {
public:
    // The gear control calls it each time the player's bus changes between forward and reverse.
    static inline std::function<void()> onReverseGearChanged;
    // Whether a finger is on the empty screen area; the cabin view turns only while it is true.
    static inline std::function<bool()> isTouch;
    // Drag gestures: moving carries the unit direction of the movement, end the end position.
    // The cabin view subscribes to them while it is the current view.
    static inline Event<Vector2>* gestureMoving = nullptr;
    static inline Event<Vector2>* gestureEnd = nullptr;
    // Raised when the on-screen controls change sides (true: pedals right, steering left); the
    // steering wheel re-initialises itself for its new place.
    static inline Event<bool>* controlSideChanged = nullptr;

    // Forgets every registration (tests, and a game shutting down its scenes).
    static void Clear() {
        onReverseGearChanged = nullptr;
        isTouch = nullptr;
        gestureMoving = nullptr;
        gestureEnd = nullptr;
        controlSideChanged = nullptr;
    }
};

}  // namespace ak
