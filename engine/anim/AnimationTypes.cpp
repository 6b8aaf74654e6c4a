/*
 * Registers the animation components with the type registry in one call, to be made before a scene
 * that names them is loaded. A component type added to this module needs its own line here to be
 * known that early.
 */
#include "engine/anim/AnimationTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/anim/ParameterBlink.h"
#include "engine/anim/PartRig.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

void RegisterAnimationTypes() {
    TypeRegistry::Register<Animator>();
    TypeRegistry::Register<AnimatorState>();
    TypeRegistry::Register<AnimatorParameter>();
    TypeRegistry::Register<AnimatorTransition>();
    TypeRegistry::Register<AnimationEvent>();
    TypeRegistry::Register<Animation>();
    TypeRegistry::Register<PartRig>();
    TypeRegistry::Register<ParameterBlink>();
}

}  // namespace ak
