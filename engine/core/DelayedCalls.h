#pragma once
// Named delayed and repeating calls of components' argument-less operations, due in scaled
// time. They fire after the frame's Update, in order of due time and then of scheduling; they
// keep firing while the component is disabled or its object inactive, and end when cancelled
// or when the component is destroyed. A repeating call that fell behind (a long frame) catches
// up within the frame, so the count over time does not depend on the frame rate. Calls
// scheduled while calls are firing wait at least for the next frame.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/ObjectId.h"

namespace ak {

class Component;
struct OperationInfo;
class ObjectRegistry;

class DelayedCalls {
public:
    explicit DelayedCalls(const ObjectRegistry& registry);

    // rate <= 0: once.
    void Schedule(Component& owner, const OperationInfo& op, double due, double rate);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    bool IsScheduled(const Component& owner, std::string_view name) const;
    bool IsScheduled(const Component& owner) const;
    void RunDue(double now);
    // Drops calls whose owner is going away.
    void CancelDestroyed();
    std::size_t Count() const { return live_; }

private:
    struct Entry {
        Component* owner = nullptr;
        ObjectId ownerId{};
        const OperationInfo* op = nullptr;
        double rate = 0.0;
        std::uint64_t seq = 0;  // 0: free slot
    };
    struct Due {
        double at;
        std::uint64_t order;  // ties broken by scheduling order
        std::uint32_t slot;
        std::uint64_t seq;
    };
    static bool Later(const Due& a, const Due& b) { return a.at != b.at ? a.at > b.at : a.order > b.order; }
    void Push(const Due& d);
    void Free(std::uint32_t slot);

    const ObjectRegistry& registry_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Due> heap_;
    std::vector<Due> deferred_;
    std::uint64_t nextSeq_ = 1;
    std::uint64_t nextOrder_ = 1;
    std::size_t live_ = 0;
    bool running_ = false;
};

}  // namespace ak
