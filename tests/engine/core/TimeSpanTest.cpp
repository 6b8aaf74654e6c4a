/*
 * Checks how time spans split into parts and how they are built from seconds, including values no
 * span can hold. A table pairs spans with their expected parts and total; the second test covers
 * rounding, NaN and the extremes.
 */
#include "engine/core/TimeSpan.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace ak {
namespace {

struct SpanCase {
    const char* name;
    TimeSpan span;
    int days, hours, minutes, seconds;
    double totalSeconds;
};

TEST(TimeSpan, PartsAreNormalisedIntoComponents) {
    // "carried" is 3600 + 4200 + 70 = 7870 s, which reads as 2 h 11 min 10 s. In a negative span
    // the parts are negative too: -90 s is -1 min and -30 s.
    const SpanCase cases[] = {
        {"carried", TimeSpan(1, 70, 70), 0, 2, 11, 10, 7870},
        {"90 seconds", TimeSpan(0, 0, 90), 0, 0, 1, 30, 90},
        {"over a day", TimeSpan(25, 0, 5), 1, 1, 0, 5, 90005},
        {"with days", TimeSpan(2, 3, 4, 5), 2, 3, 4, 5, 183845},
        {"negative", TimeSpan(0, 0, -90), 0, 0, -1, -30, -90},
        {"mixed signs", TimeSpan(1, -30, 0), 0, 0, 30, 0, 1800},
        {"from seconds", TimeSpan::FromSeconds(6640.0), 0, 1, 50, 40, 6640},
    };
    for (const SpanCase& c : cases) {
        EXPECT_EQ(c.span.Days(), c.days) << c.name;
        EXPECT_EQ(c.span.Hours(), c.hours) << c.name;
        EXPECT_EQ(c.span.Minutes(), c.minutes) << c.name;
        EXPECT_EQ(c.span.Seconds(), c.seconds) << c.name;
        EXPECT_DOUBLE_EQ(c.span.TotalSeconds(), c.totalSeconds) << c.name;
    }
}

TEST(TimeSpan, FromSecondsRoundsToTicksAndNeverOverflows) {
    // The seconds make 12345678.9 ticks of 100 ns, rounded to the nearest whole tick.
    EXPECT_EQ(TimeSpan::FromSeconds(1.23456789).Ticks(), 12345679);
    EXPECT_EQ(TimeSpan::FromSeconds(0.0004).Milliseconds(), 0);
    // Milliseconds are cut off, not rounded: 1.5 ms reads as 1.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0015).Milliseconds(), 1);
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan());
    // A huge input must end up as a very long span instead of wrapping round to a negative one;
    // the next two lines check that the sign survives extreme parts.
    EXPECT_GT(TimeSpan::FromSeconds(1e300), TimeSpan(INT_MAX, 0, 0));
    EXPECT_GT(TimeSpan(INT_MAX, INT_MAX, INT_MAX, INT_MAX).TotalSeconds(), 0);
    EXPECT_LT(TimeSpan(INT_MIN, 0, 0, 0).TotalSeconds(), 0);
}

}  // namespace
}  // namespace ak
