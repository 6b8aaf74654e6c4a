/*
 * Draws a single index before the loop, so all parts of an object match; empty renderer references
 * are skipped.
 */
#include "game/world/RandomMat.h"

#include "engine/core/Random.h"

namespace ak {

void RandomMat::OnEnable() {
    if (mats.empty()) return;
    const std::shared_ptr<Material>& chosen = mats[static_cast<std::size_t>(Random::Range(0, static_cast<int>(mats.size())))];
    for (const Ref<Renderer>& r : rend) {
        if (Renderer* renderer = r.Get()) renderer->SetSharedMaterial(chosen);
    }
}

}  // namespace ak
