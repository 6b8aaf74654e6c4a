#pragma once
// Which collider pairs touch, step by step: the pairs found in one step are compared with those
// of the step before, giving the pairs that began and ended. What a step reports is ordered by
// the two ids, so it comes out in the same order on every run.
//
// A busy street keeps thousands of pairs touching (every car's player range holds every lane
// node), so the current pairs live in a hash table stamped with the step that last saw them:
// a step costs one lookup per pair found, and only the few that began or ended are sorted.

#include <cstdint>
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
    void Touch(ObjectId x, ObjectId y);
    // Whether the pair touched at the end of the previous step.
    bool Touching(ObjectId x, ObjectId y) const;
    // Makes the collected pairs current; `began` and `ended` get the differences, in order.
    void Finish(std::vector<Pair>& began, std::vector<Pair>& ended);
    // Drops every pair with `id` without reporting it as ended.
    void Forget(ObjectId id);

private:
    struct Slot {
        Pair pair;                // a null `a` marks a free slot
        std::uint32_t seen = 0;   // the last step that found the pair
        std::uint32_t since = 0;  // the step that first found it
    };

    std::size_t Home(const Pair& p) const;
    // The pair's slot, or the free slot where it would go.
    std::size_t Find(const Pair& p) const;
    void Erase(const Pair& p);
    void Grow();

    std::vector<Slot> slots_;  // open addressing, linear probing; the size is a power of two
    std::size_t count_ = 0;
    std::size_t seenCount_ = 0;  // current pairs found in this step
    std::uint32_t step_ = 1;
    std::vector<Pair> began_;
    std::vector<Pair> gone_;
};

}  // namespace ak
