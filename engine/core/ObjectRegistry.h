#pragma once
// Slot table behind weak handles. Resolving an id whose slot was freed, or reused by a newer
// object, gives null. Generations come from one process-wide counter, so an id never names an
// object of a later runtime either (static instance fields outlive the runtime of a test).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace ak {

class ObjectRegistry {
public:
    ObjectRegistry();

    // Gives `object` a fresh id. `owned` (optional) makes the registry own it until Release.
    void Register(Object& object, const TypeDescriptor& type, std::unique_ptr<Object> owned = nullptr);
    // Frees the slot; the id reads as absent from now on. Returns ownership if the registry held it.
    std::unique_ptr<Object> Release(Object& object);

    Object* Resolve(ObjectId id) const {
        if (id.index == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.object && slot.generation == id.generation ? slot.object : nullptr;
    }

    std::size_t LiveCount() const { return live_; }

    // The registry of the live runtime; null when none exists (handles then read absent).
    static ObjectRegistry* Current() { return current_; }
    static void SetCurrent(ObjectRegistry* registry) { current_ = registry; }

private:
    struct Slot {
        Object* object = nullptr;
        std::unique_ptr<Object> owned;
        std::uint32_t generation = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
    static inline ObjectRegistry* current_ = nullptr;
};

}  // namespace ak
