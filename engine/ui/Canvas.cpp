/*
 * Turns the screen size into a scale, using the reference resolution until both screen dimensions
 * are positive.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace ak {

void Canvas::Describe(TypeInfo<Canvas>& t) {
    t.Field("referenceResolution", &Canvas::referenceResolution)
     .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
     .Field("sortingOrder", &Canvas::sortingOrder);
}

Vector2 Canvas::screenSize() const {
    return screenSize_.x > 0.0f && screenSize_.y > 0.0f ? screenSize_ : referenceResolution;
}

float Canvas::scaleFactor() const {
    // Guards the divisions below against a zero or negative reference.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const Vector2 screen = screenSize();
    // Blending the logarithms keeps a 2x-wide, 0.5x-high screen at scale 1 for match 0.5.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    // A 2560x720 screen against 1280x720 gives logarithms 1 and 0; match 0.5 blends them to 0.5, a
    // scale of about 1.41.
    return std::exp2(Mathf::Lerp(byWidth, byHeight, matchWidthOrHeight));
}

}  // namespace ak
