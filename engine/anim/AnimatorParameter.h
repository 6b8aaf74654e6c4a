#pragma once
// A parameter an animator's controller declares, with its type and starting value, on the
// animator's own object. Parameters that are set without a declaration come into being with
// the type they are first set with.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

enum class AnimatorParameterType { Float, Int, Bool };

class AnimatorParameter : public Component {
public:
    std::string parameterName;
    AnimatorParameterType type = AnimatorParameterType::Float;
    // Rounded for an int; non-zero is true for a bool.
    float defaultValue = 0.0f;

    static void Describe(TypeInfo<AnimatorParameter>& t);
};

}  // namespace ak
