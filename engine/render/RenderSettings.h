#pragma once
// The look of the whole world, one per runtime: the sky's material, the ambient light and fog.
// A fresh runtime starts with a sky material whose "_Blend" is 0, the usual grey ambient and
// no flash.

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
    // What the ambient colour is multiplied by when drawn: a scene whose colours say white by
    // day sets how bright that white is.
    float ambientIntensity = 1.0f;
    // A white light over the whole view, 0 to 1: lightning.
    float flash = 0.0f;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    // Exponential fog, per metre.
    float fogDensity = 0.01f;
};

}  // namespace ak
