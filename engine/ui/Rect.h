#pragma once
// An axis-aligned rectangle in interface units: origin at the bottom-left, +y up.

#include "engine/math/Vector.h"

namespace ak {

struct Rect {
    Vector2 min{0.0f, 0.0f};
    Vector2 size{0.0f, 0.0f};

    Vector2 max() const { return min + size; }
    Vector2 center() const { return min + size * 0.5f; }
    bool Contains(const Vector2& p) const { return p.x >= min.x && p.y >= min.y && p.x <= max().x && p.y <= max().y; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace ak
