#include "engine/physics/internal/PairTracker.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace ak {
namespace {

bool Less(ObjectId x, ObjectId y) { return std::tie(x.index, x.generation) < std::tie(y.index, y.generation); }

bool PairLess(const PairTracker::Pair& p, const PairTracker::Pair& q) {
    if (p.a != q.a) return Less(p.a, q.a);
    return Less(p.b, q.b);
}

}  // namespace

// Room for a busy street's pairs up front, so that steps do not grow the lists one by one.
PairTracker::PairTracker() {
    current_.reserve(1024);
    found_.reserve(1024);
}

PairTracker::Pair PairTracker::MakePair(ObjectId x, ObjectId y) { return Less(y, x) ? Pair{y, x} : Pair{x, y}; }

bool PairTracker::Touching(ObjectId x, ObjectId y) const {
    return std::binary_search(current_.begin(), current_.end(), MakePair(x, y), PairLess);
}

void PairTracker::Finish(std::vector<Pair>& began, std::vector<Pair>& ended) {
    std::sort(found_.begin(), found_.end(), PairLess);
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
    began.clear();
    ended.clear();
    std::set_difference(found_.begin(), found_.end(), current_.begin(), current_.end(), std::back_inserter(began), PairLess);
    std::set_difference(current_.begin(), current_.end(), found_.begin(), found_.end(), std::back_inserter(ended), PairLess);
    current_.swap(found_);
    found_.clear();
}

void PairTracker::Forget(ObjectId id) {
    std::erase_if(current_, [id](const Pair& p) { return p.a == id || p.b == id; });
}

}  // namespace ak
