#pragma once
// A colour ramp over 0..1: keys at times, linear between them, the end keys' colours beyond
// them. Without keys it reads white.

#include <vector>

#include "engine/math/Color.h"

namespace ak {

class Gradient {
public:
    struct Key {
        Color color;
        float time = 0.0f;
    };

    Gradient() = default;
    // Keys in any order; times are clamped to 0..1.
    explicit Gradient(std::vector<Key> keys);
    // Colours spread evenly from 0 to 1 when `times` does not give one time per colour.
    static Gradient FromColors(const std::vector<Color>& colors, const std::vector<float>& times);

    Color Evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace ak
