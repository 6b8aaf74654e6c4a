#pragma once
// RGBA colour with components in 0..1 (not clamped: lights and HDR values may exceed 1).

namespace ak {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }

    // Component-wise interpolation, t clamped to 0..1.
    static Color Lerp(const Color& a, const Color& b, float t);

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace ak
