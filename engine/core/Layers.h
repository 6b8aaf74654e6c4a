#pragma once
// Named layers 0..31 (process-wide configuration) and masks built from names.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ak {

class Layers {
public:
    static constexpr int COUNT = 32;
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer.
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, std::string name);
    // Bits of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    static std::uint32_t MaskOf(int layer) { return layer >= 0 && layer < COUNT ? (1u << layer) : 0u; }
    static constexpr std::uint32_t ALL = 0xFFFFFFFFu;
};

}  // namespace ak
