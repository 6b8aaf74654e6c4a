/*
 * Registers the engine's component types by calling the UI, audio, render and animation modules'
 * own functions, then adding the physics types itself.
 */
#include "engine/scene/EngineTypes.h"

#include "engine/anim/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelFollower.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace ak {

void RegisterEngineTypes() {
    RegisterUiTypes();
    RegisterAudioTypes();
    RegisterRenderTypes();
    RegisterAnimationTypes();
    // Physics types are listed singly, so a new one needs its own line here.
    TypeRegistry::Register<BoxCollider>();
    TypeRegistry::Register<SphereCollider>();
    TypeRegistry::Register<CapsuleCollider>();
    TypeRegistry::Register<Rigidbody>();
    TypeRegistry::Register<WheelCollider>();
    TypeRegistry::Register<WheelFollower>();
}

}  // namespace ak
