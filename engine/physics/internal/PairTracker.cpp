#include "engine/physics/internal/PairTracker.h"

#include <algorithm>
#include <tuple>

namespace ak {
namespace {

// The table grows with the pairs (at half full) and stays grown, so steps after a peak do not
// grow it; a small start keeps the scans of Forget cheap where there are few pairs.
constexpr std::size_t INITIAL_SLOTS = 256;
constexpr std::size_t INITIAL_CHANGES = 256;

bool Less(ObjectId x, ObjectId y) { return std::tie(x.index, x.generation) < std::tie(y.index, y.generation); }

bool PairLess(const PairTracker::Pair& p, const PairTracker::Pair& q) {
    if (p.a != q.a) return Less(p.a, q.a);
    return Less(p.b, q.b);
}

}  // namespace

PairTracker::PairTracker() : slots_(INITIAL_SLOTS) {
    began_.reserve(INITIAL_CHANGES);
    gone_.reserve(INITIAL_CHANGES);
}

PairTracker::Pair PairTracker::MakePair(ObjectId x, ObjectId y) { return Less(y, x) ? Pair{y, x} : Pair{x, y}; }

std::size_t PairTracker::Home(const Pair& p) const {
    const std::uint64_t key = (static_cast<std::uint64_t>(p.a.index) << 32 | p.b.index) ^
                              (static_cast<std::uint64_t>(p.a.generation) << 48) ^ p.b.generation;
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

std::size_t PairTracker::Find(const Pair& p) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Home(p);
    while (!slots_[i].pair.a.IsNull() && !(slots_[i].pair == p)) i = (i + 1) & mask;
    return i;
}

void PairTracker::Touch(ObjectId x, ObjectId y) {
    const Pair p = MakePair(x, y);
    Slot& slot = slots_[Find(p)];
    if (!slot.pair.a.IsNull()) {
        if (slot.seen != step_) ++seenCount_;
        slot.seen = step_;
        return;
    }
    slot = {p, step_, step_};
    ++seenCount_;
    began_.push_back(p);
    if (++count_ * 2 > slots_.size()) Grow();
}

bool PairTracker::Touching(ObjectId x, ObjectId y) const {
    const Slot& slot = slots_[Find(MakePair(x, y))];
    return !slot.pair.a.IsNull() && slot.since != step_;
}

void PairTracker::Finish(std::vector<Pair>& began, std::vector<Pair>& ended) {
    began.assign(began_.begin(), began_.end());
    ended.clear();
    // Every current pair seen again: nothing ended, and the table need not be walked.
    for (std::size_t i = 0; seenCount_ != count_ && i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        if (!slot.pair.a.IsNull() && slot.seen != step_) ended.push_back(slot.pair);
    }
    for (const Pair& p : ended) Erase(p);
    std::sort(began.begin(), began.end(), PairLess);
    std::sort(ended.begin(), ended.end(), PairLess);
    began_.clear();
    seenCount_ = 0;
    ++step_;
}

void PairTracker::Forget(ObjectId id) {
    gone_.clear();
    for (const Slot& slot : slots_) {
        if (!(slot.pair.a == id || slot.pair.b == id)) continue;
        gone_.push_back(slot.pair);
        if (slot.seen == step_) --seenCount_;
    }
    for (const Pair& p : gone_) Erase(p);
    std::erase_if(began_, [id](const Pair& p) { return p.a == id || p.b == id; });
}

// Backward-shift deletion: the slots after the hole that would no longer be found move into it.
void PairTracker::Erase(const Pair& p) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = Find(p);
    if (slots_[hole].pair.a.IsNull()) return;
    --count_;
    for (std::size_t i = (hole + 1) & mask; !slots_[i].pair.a.IsNull(); i = (i + 1) & mask) {
        const std::size_t home = Home(slots_[i].pair);
        // Stays when its home lies cyclically in (hole, i].
        const bool stays = hole < i ? (home > hole && home <= i) : (home > hole || home <= i);
        if (stays) continue;
        slots_[hole] = slots_[i];
        hole = i;
    }
    slots_[hole] = Slot{};
}

void PairTracker::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (!slot.pair.a.IsNull()) slots_[Find(slot.pair)] = slot;
    }
}

}  // namespace ak
