#pragma once
// A length of time, as the game's play-time counter and timers use it. 100-ns ticks, signed;
// components (Days, Hours, ...) carry the span's sign, like the platform type the game expects.
// Text formatting lives in the formatting module, not here.

#include <compare>
#include <cstdint>
#include <limits>

namespace ak {

class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    // Parts may be out of range or negative and are normalised: (1, 70, 70) is 2 h 11 min 10 s.
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks_(FromWholeSeconds(((std::int64_t{days} * 24 + hours) * 60 + minutes) * 60 + seconds)) {}

    static constexpr TimeSpan FromTicks(std::int64_t ticks) {
        TimeSpan span;
        span.ticks_ = ticks;
        return span;
    }
    // Rounded to the nearest tick.
    static TimeSpan FromSeconds(double seconds);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr int Days() const { return static_cast<int>(ticks_ / TICKS_PER_DAY); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TICKS_PER_SECOND % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / (TICKS_PER_SECOND / 1000) % 1000); }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TICKS_PER_SECOND; }

    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // Beyond about ±29 000 years the span saturates instead of overflowing.
    static constexpr std::int64_t FromWholeSeconds(std::int64_t seconds) {
        constexpr std::int64_t LIMIT = std::numeric_limits<std::int64_t>::max() / TICKS_PER_SECOND;
        if (seconds > LIMIT) return LIMIT * TICKS_PER_SECOND;
        if (seconds < -LIMIT) return -LIMIT * TICKS_PER_SECOND;
        return seconds * TICKS_PER_SECOND;
    }

    std::int64_t ticks_ = 0;
};

}  // namespace ak
