#pragma once
// The look of the whole world, one per runtime: the sky's material, the ambient light and fog.
// A fresh runtime starts with a sky material whose "_Blend" is 0 and the usual grey ambient.

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace ak {

class RenderSettings {
public:
    RenderSettings();
    static RenderSettings& Current();

    std::shared_ptr<Material> skybox;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    // Exponential fog, per metre.
    float fogDensity = 0.01f;
};

}  // namespace ak
