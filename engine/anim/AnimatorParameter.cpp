/*
 * Registers a declared parameter's name, type and starting value as fields under their serialized
 * names.
 */
#include "engine/anim/AnimatorParameter.h"

namespace ak {

void AnimatorParameter::Describe(TypeInfo<AnimatorParameter>& t) {
    t.Field("parameterName", &AnimatorParameter::parameterName)
     .Field("type", &AnimatorParameter::type)
     .Field("defaultValue", &AnimatorParameter::defaultValue);
}

}  // namespace ak
