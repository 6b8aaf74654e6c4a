/*
 * Blends two colours channel by channel, alpha included, after limiting t to 0..1.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

namespace ak {

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace ak
