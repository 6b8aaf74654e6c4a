/*
 * Pins down the random generator: equal seeds repeat a sequence, integer ranges stop short of
 * their upper bound and real ranges can reach it. The bounds are tested by replacing the source of
 * bits with a constant, which makes the extreme draws certain. A seeded run then checks that the
 * integers are spread fairly evenly.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Random.h"

namespace ak::test {
namespace {

TEST(RandomGenerator, OneSeedGivesOneSequence) {
    RandomGenerator a(42);
    RandomGenerator b(42);
    RandomGenerator c(43);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 32; ++i) {
        sa.push_back(a.Range(0, 1000));
        sb.push_back(b.Range(0, 1000));
        sc.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
}

struct BoundsCase {
    std::uint32_t bits;
    int intMin, intMax, intExpected;
    float realMin, realMax, realExpected;
};

class RandomBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(RandomBounds, IntegerRangesExcludeTheUpperBoundRealRangesReachBoth) {
    const BoundsCase& c = GetParam();
    RandomGenerator g;
    // The generator now draws the case's bits each time, so the result shows just how bits map
    // onto a range.
    g.SetSource([&] { return c.bits; });
    EXPECT_EQ(g.Range(c.intMin, c.intMax), c.intExpected);
    EXPECT_EQ(g.Range(c.realMin, c.realMax), c.realExpected);
}

constexpr std::uint32_t MAX_BITS = std::numeric_limits<std::uint32_t>::max();

// For integers 2 to 7 the smallest draw gives 2 and the largest gives 6, while the real range
// reaches 0.7f itself. The last case has equal bounds: no integer lies below the upper one, and
// the result is the minimum, 4.
INSTANTIATE_TEST_SUITE_P(Runtime, RandomBounds,
                         ::testing::Values(BoundsCase{0, 2, 7, 2, 0.1f, 0.7f, 0.1f},
                                           BoundsCase{MAX_BITS, 2, 7, 6, 0.1f, 0.7f, 0.7f},
                                           BoundsCase{MAX_BITS, -3, -1, -2, -5.0f, 5.0f, 5.0f},
                                           BoundsCase{MAX_BITS, 4, 4, 4, 3.0f, 3.0f, 3.0f}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(RandomGenerator, IntegerRangeCoversEveryValueAndNeverTheUpperBound) {
    RandomGenerator g(7);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 3000; ++i) {
        const int v = g.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++seen[static_cast<std::size_t>(v)];
    }
    // 3000 draws over three values average 1000 each, so 800 leaves room for chance; the fixed
    // seed makes the counts repeat from run to run.
    for (int count : seen) EXPECT_GT(count, 800);
}

}  // namespace
}  // namespace ak::test
