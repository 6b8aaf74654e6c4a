// The pair tracker against a plain model (a sorted set of the previous step's pairs): began and
// ended, in order, step after step, while thousands of pairs come and go, so that the table
// grows and its deletions wrap around its end.

#include <algorithm>
#include <iterator>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/internal/PairTracker.h"

namespace ak::test {
namespace {

using Pair = PairTracker::Pair;

std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t> Key(const Pair& p) {
    return {p.a.index, p.a.generation, p.b.index, p.b.generation};
}

struct KeyLess {
    bool operator()(const Pair& p, const Pair& q) const { return Key(p) < Key(q); }
};

using Model = std::set<Pair, KeyLess>;

std::vector<Pair> Minus(const Model& x, const Model& y) {
    std::vector<Pair> out;
    std::set_difference(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(out), KeyLess{});
    return out;
}

ObjectId Id(std::uint32_t index, std::uint32_t generation = 1) { return ObjectId{index, generation}; }

TEST(PairTracker, ReportsWhatBeganAndEndedInPairOrderWhileThousandsOfPairsComeAndGo) {
    PairTracker tracker;
    Model previous;
    std::mt19937 random(7);
    std::vector<Pair> began;
    std::vector<Pair> ended;
    for (int step = 0; step < 100; ++step) {
        // Steps of up to 6,000 pairs among 400 objects, each touched twice, in both orders: first
        // just under the first table's growth, where runs of slots cross its end, then growing.
        Model now;
        const int count = step < 40 ? 1900 : step < 70 ? 200 * (step - 40) : 6000 - 150 * (step - 70);
        for (int i = 0; i < count; ++i) {
            const ObjectId x = Id(1 + random() % 400, 1 + random() % 2);
            const ObjectId y = Id(1 + random() % 400, 1 + random() % 2);
            if (x == y) continue;
            tracker.Touch(x, y);
            tracker.Touch(y, x);
            now.insert(PairTracker::MakePair(x, y));
        }
        for (const Pair& p : previous) ASSERT_TRUE(tracker.Touching(p.b, p.a)) << "step " << step;
        for (const Pair& p : Minus(now, previous)) ASSERT_FALSE(tracker.Touching(p.a, p.b)) << "step " << step;
        tracker.Finish(began, ended);
        ASSERT_EQ(began, Minus(now, previous)) << "step " << step;
        ASSERT_EQ(ended, Minus(previous, now)) << "step " << step;
        previous = now;
    }
}

TEST(PairTracker, ForgettingAnIdDropsItsPairsWithoutAnEnd) {
    PairTracker tracker;
    std::vector<Pair> began;
    std::vector<Pair> ended;
    for (std::uint32_t i = 2; i < 3000; ++i) tracker.Touch(Id(1), Id(i));
    tracker.Touch(Id(5), Id(6));
    tracker.Finish(began, ended);
    ASSERT_EQ(began.size(), 2999u);

    tracker.Forget(Id(1));
    EXPECT_FALSE(tracker.Touching(Id(1), Id(2)));
    EXPECT_TRUE(tracker.Touching(Id(6), Id(5)));
    tracker.Touch(Id(5), Id(6));
    tracker.Touch(Id(1), Id(2));
    tracker.Finish(began, ended);
    EXPECT_EQ(began, (std::vector<Pair>{{Id(1), Id(2)}}));
    EXPECT_TRUE(ended.empty());
}

}  // namespace
}  // namespace ak::test
