#pragma once
// Which pairs of layers collide and see each other's triggers. Symmetric; every pair collides
// until told otherwise. Queries do not read it: they take their own layer mask.

#include <array>
#include <cstdint>

#include "engine/core/Layers.h"

namespace ak {

class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { rows_.fill(Layers::ALL); }

    // Out-of-range layers write a log line and change nothing.
    void Ignore(int a, int b, bool ignore);
    bool Ignored(int a, int b) const;
    bool Collide(int a, int b) const { return (MaskOf(a) & Layers::MaskOf(b)) != 0; }
    // The layers that `layer` collides with, as bits.
    std::uint32_t MaskOf(int layer) const {
        return layer >= 0 && layer < Layers::COUNT ? rows_[static_cast<std::size_t>(layer)] : 0u;
    }

private:
    std::array<std::uint32_t, Layers::COUNT> rows_{};
};

}  // namespace ak
