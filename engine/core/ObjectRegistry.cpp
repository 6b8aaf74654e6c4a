/*
 * Hands out slots to objects and takes them back, reusing freed indices but stamping each
 * registration with a new generation, so old ids stop resolving.
 */
#include "engine/core/ObjectRegistry.h"

#include <cassert>

namespace ak {
namespace {

std::uint32_t NextGeneration() {
    static std::uint32_t next = 0;
    if (++next == 0) ++next;  // 0 never names anything
    return next;
}

}  // namespace

// Slot 0 is a placeholder that keeps index 0 null; the first object gets index 1.
ObjectRegistry::ObjectRegistry() { slots_.emplace_back(); }

void ObjectRegistry::Register(Object& object, const TypeDescriptor& type, std::unique_ptr<Object> owned) {
    std::uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.generation = NextGeneration();
    slot.object = &object;
    slot.owned = std::move(owned);
    object.id_ = {index, slot.generation};
    object.type_ = &type;
    ++live_;
}

std::unique_ptr<Object> ObjectRegistry::Release(Object& object) {
    const ObjectId id = object.id_;
    assert(Resolve(id) == &object && "releasing an object that this registry does not hold");
    Slot& slot = slots_[id.index];
    // Ownership passes to the caller, so dropping the result destroys the object. It is null if
    // the registry did not own it.
    std::unique_ptr<Object> owned = std::move(slot.owned);
    slot.object = nullptr;
    slot.generation = 0;
    free_.push_back(id.index);
    --live_;
    return owned;
}

}  // namespace ak
