/*
 * Stateless scalar helpers that build on one another: clamping bounds Lerp, InverseLerp and
 * Repeat, and the angle functions reduce a difference with Repeat before stepping by it.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace ak::Mathf {

float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }

int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// Floor keeps negative input in range: Repeat(-30, 360) is -30 + 360 = 330. The clamp catches
// rounding that lands just outside 0..length.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 Repeat gives 340, which becomes -20; exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Returns target itself because current + delta may be whole turns away: 350 towards 10 would
    // end at 370.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, 1e-6f);
}

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

}  // namespace ak::Mathf
