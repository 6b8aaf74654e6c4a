/*
 * Gives each runtime its own world look, with a sky material made afresh in the constructor.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Runtime.h"

namespace ak {

RenderSettings::RenderSettings() : skybox(std::make_shared<Material>("Default-Skybox")) {
    skybox->SetFloat("_Blend", 0.0f);
}

RenderSettings& RenderSettings::Current() { return Runtime::Current().Module<RenderSettings>(); }

}  // namespace ak
