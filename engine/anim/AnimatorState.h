#pragma once
// One named state of an animator's controller, on the animator's own object (one component per
// state). Its playback moves through normalised time at
//     dt / length × animator speed × speed × the float parameter named by speedParameter,
// the parameter factor being 1 when speedParameter is empty or names no float parameter.
// A looping state wraps into a new pass; a one-shot one stops at the end it runs towards.
// A layer that plays nothing enters its default state at the animator's next step.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class AnimatorState : public Component {
public:
    std::string stateName;
    int layer = 0;
    float length = 1.0f;  // seconds of one pass at speed 1
    float speed = 1.0f;
    std::string speedParameter;
    bool loop = false;
    bool isDefault = false;

    static void Describe(TypeInfo<AnimatorState>& t);
};

}  // namespace ak
