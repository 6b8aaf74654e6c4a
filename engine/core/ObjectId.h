#pragma once
// A weak identity: registry slot plus the generation that slot had when the object took it.
// Index 0 is never used, so a default ObjectId names nothing.

#include <cstdint>
#include <functional>

namespace ak {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsNull() const { return index == 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

}  // namespace ak

template <>
struct std::hash<ak::ObjectId> {
    std::size_t operator()(const ak::ObjectId& id) const noexcept {
        return (static_cast<std::size_t>(id.generation) << 32) ^ id.index;
    }
};
