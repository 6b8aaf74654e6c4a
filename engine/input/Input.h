#pragma once
// The game's view of the current runtime's input (see InputState for when edges clear).

#include <string_view>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

namespace ak {

class Input {
public:
    // The current runtime's input, for the front end and scripted runs to feed.
    static InputState& State();

    static bool GetKey(KeyCode key) { return State().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button) { return State().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
    // Screen pixels, origin at the bottom-left; z is 0.
    static Vector3 mousePosition();
    static int touchCount() { return static_cast<int>(State().touches().size()); }
    // An index outside 0..touchCount-1 writes a log line and gives a default touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches() { return State().touches(); }
    static float GetAxis(std::string_view name) { return State().GetAxis(name); }
    // Axes are not smoothed, so the raw value is the same.
    static float GetAxisRaw(std::string_view name) { return State().GetAxis(name); }
    static Vector3 acceleration() { return State().acceleration(); }
};

}  // namespace ak
