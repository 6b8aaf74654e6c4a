#pragma once
// Which collider pairs touch, step by step: the pairs found in one step are compared with those
// of the step before, giving the pairs that began and ended. Pairs are ordered by the two ids,
// so what a step reports comes out in the same order on every run.

#include <vector>

#include "engine/core/ObjectId.h"

namespace ak {

class PairTracker {
public:
    PairTracker();

    struct Pair {
        ObjectId a;  // the smaller id
        ObjectId b;
        friend bool operator==(const Pair&, const Pair&) = default;
    };

    static Pair MakePair(ObjectId x, ObjectId y);

    // Collect one step's pairs (duplicates are fine), then Finish.
    void Touch(ObjectId x, ObjectId y) { found_.push_back(MakePair(x, y)); }
    // Whether the pair touched at the end of the previous step.
    bool Touching(ObjectId x, ObjectId y) const;
    // Makes the collected pairs current; `began` and `ended` get the differences, in order.
    void Finish(std::vector<Pair>& began, std::vector<Pair>& ended);
    // Drops every pair with `id` without reporting it as ended.
    void Forget(ObjectId id);

private:
    std::vector<Pair> current_;  // sorted, unique
    std::vector<Pair> found_;
};

}  // namespace ak
