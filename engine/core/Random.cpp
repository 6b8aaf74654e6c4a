#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

namespace ak {

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift maps 32 random bits onto [0, span) without a division.
    const std::uint64_t offset = (static_cast<std::uint64_t>(NextUInt32()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

float RandomGenerator::Value() { return static_cast<float>(NextUInt32() / 4294967295.0); }

float RandomGenerator::Range(float min, float max) {
    const double t = NextUInt32() / 4294967295.0;
    // This form gives exactly min at t = 0 and exactly max at t = 1.
    return static_cast<float>(min * (1.0 - t) + static_cast<double>(max) * t);
}

int Random::Range(int min, int max) { return Runtime::Current().random().Range(min, max); }
float Random::Range(float min, float max) { return Runtime::Current().random().Range(min, max); }
float Random::Value() { return Runtime::Current().random().Value(); }
void Random::InitState(std::uint32_t seed) { Runtime::Current().random().Seed(seed); }

}  // namespace ak
