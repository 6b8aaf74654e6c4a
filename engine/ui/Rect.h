#pragma once
// An axis-aligned rectangle in interface units: origin at the bottom-left, +y up.

#include "engine/math/Vector.h"

namespace ak {

struct Rect {
    Vector2 min{0.0f, 0.0f};
    Vector2 size{0.0f, 0.0f};

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace ak
