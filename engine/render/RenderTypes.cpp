/*
 * Registers the seven render component types with the type registry in one call; a new component
 * type needs its own line in RegisterRenderTypes to be known by name before code first uses it.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshRow.h"
#include "engine/render/ParticleSystem.h"

namespace ak {

void RegisterRenderTypes() {
    TypeRegistry::Register<Camera>();
    TypeRegistry::Register<Light>();
    TypeRegistry::Register<MeshFilter>();
    TypeRegistry::Register<MeshRenderer>();
    TypeRegistry::Register<MeshRow>();
    TypeRegistry::Register<LineRenderer>();
    TypeRegistry::Register<ParticleSystem>();
}

}  // namespace ak
