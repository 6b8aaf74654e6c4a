#pragma once
// Deterministic noise for synthesised clips, independent of the game's random generator: the
// same seed gives the same clip on every run.

#include <cstdint>

namespace ak {

class SynthNoise {
public:
    explicit SynthNoise(std::uint32_t seed) : state_(seed | 1u) {}
    // Uniform in [-1, 1).
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

}  // namespace ak
