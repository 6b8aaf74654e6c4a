#include "game/world/WorldTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/DayNightCycleManager.h"
#include "game/world/ParticleController.h"
#include "game/world/RainParticleController.h"
#include "game/world/SkyCamManager.h"
#include "game/world/SkyManager.h"
#include "game/world/SkyPreset.h"
#include "game/world/StreetLamp.h"
#include "game/world/ThunderFlash.h"
#include "game/world/WeatherManager.h"

namespace ak {

void RegisterWorldTypes() {
    TypeRegistry::Register<SkyManager>();
    TypeRegistry::Register<WeatherManager>();
    TypeRegistry::Register<StreetLamp>();
    TypeRegistry::Register<DayNightCycleManager>();
    TypeRegistry::Register<SkyCamManager>();
    TypeRegistry::Register<ParticleController>();
    TypeRegistry::Register<RainParticleController>();
    TypeRegistry::Register<ThunderFlash>();
    TypeRegistry::Register<SkyPreset>();
}

}  // namespace ak
