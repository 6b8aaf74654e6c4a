/*
 * Keeps one process-wide table of layer names, seeded on first use, which SetName edits and the
 * lookups read. Masks are built by turning names into indices and indices into bits.
 */
#include "engine/core/Layers.h"

#include <array>

namespace ak {
namespace {

std::array<std::string, Layers::COUNT>& Names() {
    static std::array<std::string, Layers::COUNT> names = [] {
        std::array<std::string, Layers::COUNT> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    const auto& names = Names();
    for (int i = 0; i < COUNT; ++i) {
        // Unnamed slots are skipped, so an empty name gives -1 rather than the first free layer.
        // If names repeat, the lowest index wins.
        if (!names[static_cast<std::size_t>(i)].empty() && names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= COUNT) return none;
    return Names()[static_cast<std::size_t>(layer)];
}

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= COUNT) return;
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    // Water and UI give 16 | 32 = 48.
    for (std::string_view n : names) mask |= MaskOf(NameToLayer(n));
    return mask;
}

}  // namespace ak
