#pragma once
// One finger on the screen as a frame sees it. Positions are screen pixels, origin at the
// bottom-left; deltaPosition is the movement since the previous frame.

#include "engine/math/Vector.h"

namespace ak {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0.0f, 0.0f};
    Vector2 deltaPosition{0.0f, 0.0f};
};

}  // namespace ak
