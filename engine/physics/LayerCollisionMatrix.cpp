/*
 * Keeps a row of bits per layer and writes each pair into both rows, so Collide(a, b) equals
 * Collide(b, a).
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include "engine/core/Log.h"

namespace ak {

namespace {
bool InRange(int layer) { return layer >= 0 && layer < Layers::COUNT; }
}  // namespace

void LayerCollisionMatrix::Ignore(int a, int b, bool ignore) {
    if (!InRange(a) || !InRange(b)) {
        Log::Error("IgnoreLayerCollision: layers ", a, " and ", b, " must both be in 0..", Layers::COUNT - 1);
        return;
    }
    auto set = [ignore](std::uint32_t& row, int bit) {
        row = ignore ? row & ~Layers::MaskOf(bit) : row | Layers::MaskOf(bit);
    };
    set(rows_[static_cast<std::size_t>(a)], b);
    set(rows_[static_cast<std::size_t>(b)], a);
}

bool LayerCollisionMatrix::Ignored(int a, int b) const {
    // The range is checked first because Collide is also false for an out-of-range layer, which
    // would read as ignored.
    return InRange(a) && InRange(b) && !Collide(a, b);
}

}  // namespace ak
