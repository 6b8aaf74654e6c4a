/*
 * Registers a state's settings as named fields; playback position is not among them, because it
 * belongs to the animator's layers.
 */
#include "engine/anim/AnimatorState.h"

namespace ak {

void AnimatorState::Describe(TypeInfo<AnimatorState>& t) {
    t.Field("stateName", &AnimatorState::stateName)
     .Field("layer", &AnimatorState::layer)
     .Field("length", &AnimatorState::length)
     .Field("speed", &AnimatorState::speed)
     .Field("speedParameter", &AnimatorState::speedParameter)
     .Field("loop", &AnimatorState::loop)
     .Field("isDefault", &AnimatorState::isDefault);
}

}  // namespace ak
