/*
 * Enters the world components in the type registry, one Register call per type. The engine headers
 * are included here because several component headers only forward-declare the types their Refs
 * name, such as Animator, Light and GameObject, while their Describe functions pass those Refs to
 * the registry's templates. To add a component, include its header above and add a line to the
 * list.
 */
#include "game/world/WorldTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/AddToLODList.h"
#include "game/world/AtlasUV.h"
#include "game/world/AutoMovimientoMedusa.h"
#include "game/world/DayNightCycleManager.h"
#include "game/world/DisabledBehaviour.h"
#include "game/world/DisablingObject.h"
#include "game/world/DynamicLOD.h"
#include "game/world/EnabledBehaviour.h"
#include "game/world/LODDetector.h"
#include "game/world/ParticleController.h"
#include "game/world/PerformanceTest.h"
#include "game/world/QualityManager.h"
#include "game/world/RainParticleController.h"
#include "game/world/RandomMat.h"
#include "game/world/SkyCamManager.h"
#include "game/world/SkyManager.h"
#include "game/world/SkyPreset.h"
#include "game/world/StreetLamp.h"
#include "game/world/ThunderFlash.h"
#include "game/world/TreeContainer.h"
#include "game/world/VisibilityBehaviour.h"
#include "game/world/WeatherManager.h"

namespace ak {

void RegisterWorldTypes() {
    // The base goes ahead of WeatherManager, whose Describe refers to it through Base<SkyManager>.
    // Keep that order when adding derived components.
    TypeRegistry::Register<SkyManager>();
    TypeRegistry::Register<WeatherManager>();
    TypeRegistry::Register<StreetLamp>();
    TypeRegistry::Register<DayNightCycleManager>();
    TypeRegistry::Register<SkyCamManager>();
    TypeRegistry::Register<ParticleController>();
    TypeRegistry::Register<RainParticleController>();
    TypeRegistry::Register<ThunderFlash>();
    TypeRegistry::Register<SkyPreset>();
    TypeRegistry::Register<QualityManager>();
    TypeRegistry::Register<DynamicLOD>();
    TypeRegistry::Register<AddToLODList>();
    TypeRegistry::Register<TreeContainer>();
    TypeRegistry::Register<VisibilityBehaviour>();
    TypeRegistry::Register<EnabledBehaviour>();
    TypeRegistry::Register<DisabledBehaviour>();
    TypeRegistry::Register<DisablingObject>();
    TypeRegistry::Register<LODDetector>();
    TypeRegistry::Register<RandomMat>();
    TypeRegistry::Register<AutoMovimientoMedusa>();
    TypeRegistry::Register<AtlasUV>();
    TypeRegistry::Register<PerformanceTest>();
}

}  // namespace ak
