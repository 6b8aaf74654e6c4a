/*
 * Keeps pending calls in a table of reusable slots and orders them by due time in a heap. A slot
 * holds the owner, operation and rate; a heap item holds the time, the slot and the sequence
 * number given at scheduling. Cancelling frees only the slot, so RunDue discards heap items whose
 * number no longer matches. Calls scheduled while RunDue is working wait in a side list until it
 * ends.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/TypeRegistry.h"

namespace ak {
namespace {
// Frame times are sums of float steps; a call due "at 1.5 s" must not slip a frame on rounding.
constexpr double EPSILON = 1e-6;
// Room for a busy street's calls up front (every pooled car schedules some when it comes out),
// so that a new peak of them does not grow the lists in the middle of play.
constexpr std::size_t INITIAL_CALLS = 1024;
}  // namespace

DelayedCalls::DelayedCalls(const ObjectRegistry& registry) : registry_(registry) {
    entries_.reserve(INITIAL_CALLS);
    freeSlots_.reserve(INITIAL_CALLS);
    heap_.reserve(INITIAL_CALLS);
    deferred_.reserve(INITIAL_CALLS);
}

void DelayedCalls::Schedule(Component& owner, const OperationInfo& op, double due, double rate) {
    std::uint32_t slot = 0;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    // Never reused, so an old heap item cannot match a newer call that took over its slot.
    const std::uint64_t seq = nextSeq_++;
    entries_[slot] = {&owner, owner.Id(), &op, rate, seq};
    ++live_;
    const Due d{due, nextOrder_++, slot, seq};
    // Without this, an operation that schedules itself again with no delay would keep RunDue
    // looping forever.
    if (running_) {
        deferred_.push_back(d);
    } else {
        Push(d);
    }
}

void DelayedCalls::Push(const Due& d) {
    heap_.push_back(d);
    // The standard heap puts the largest item in front; comparing with Later makes that the
    // earliest call.
    std::push_heap(heap_.begin(), heap_.end(), Later);
}

void DelayedCalls::Free(std::uint32_t slot) {
    entries_[slot] = {};
    freeSlots_.push_back(slot);
    --live_;
}

void DelayedCalls::Cancel(const Component& owner, std::string_view name) {
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.seq != 0 && e.owner == &owner && e.op->name == name) Free(i);
    }
}

void DelayedCalls::CancelAll(const Component& owner) {
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].seq != 0 && entries_[i].owner == &owner) Free(i);
    }
}

bool DelayedCalls::IsScheduled(const Component& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.seq != 0 && e.owner == &owner && e.op->name == name; });
}

bool DelayedCalls::IsScheduled(const Component& owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.seq != 0 && e.owner == &owner; });
}

void DelayedCalls::CancelDestroyed() {
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        // Reads through the owner pointer, so this must run while the owners still exist.
        if (e.seq != 0 && (e.owner->IsDestroyPending() || e.owner->gameObject().IsDestroyPending())) Free(i);
    }
}

void DelayedCalls::RunDue(double now) {
    running_ = true;
    while (!heap_.empty() && heap_.front().at <= now + EPSILON) {
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        Due d = heap_.back();
        heap_.pop_back();
        if (entries_[d.slot].seq != d.seq) continue;  // cancelled
        // A copy, because the slot may be cleared below and the operation may schedule calls that
        // reallocate the table.
        const Entry e = entries_[d.slot];
        // Compares by id first, since the owner pointer may dangle by now.
        if (registry_.Resolve(e.ownerId) != e.owner) {
            Free(d.slot);
            continue;
        }
        // Freed before the call, so the operation sees itself as no longer scheduled.
        if (e.rate <= 0.0) Free(d.slot);
        if (!e.owner->IsDestroyPending() && !e.owner->gameObject().IsDestroyPending()) e.op->call(*e.owner, {});
        // The operation may have cancelled its own repetition.
        if (e.rate > 0.0 && entries_[d.slot].seq == d.seq) {
            // Counts from the due time, not from now: due at 1.0 with rate 0.5 and now at 2.2, it
            // fires for 1.0, 1.5 and 2.0, then waits for 2.5.
            d.at += e.rate;
            d.order = nextOrder_++;
            Push(d);
        }
    }
    running_ = false;
    for (const Due& d : deferred_) Push(d);
    deferred_.clear();
}

}  // namespace ak
