#pragma once
// A switch between two states of one layer, on the animator's own object. After each step the
// animator takes the first transition, in component order, whose source is the state playing
// (or any state, when `from` is empty) and whose condition holds, and starts `to` from 0:
// - with a parameter, the condition compares its value (a bool as 0 or 1; a missing one as 0)
//   with `threshold`: If (non-zero), IfNot (zero), Greater, Less, Equals, NotEqual;
// - without one, the transition waits for the source state to finish a pass.
// A transition never restarts the state that is already playing.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

enum class AnimatorCondition { If, IfNot, Greater, Less, Equals, NotEqual };

class AnimatorTransition : public Component {
public:
    std::string from;
    std::string to;
    std::string parameter;
    AnimatorCondition condition = AnimatorCondition::If;
    float threshold = 0.0f;

    static void Describe(TypeInfo<AnimatorTransition>& t);

    bool Holds(float parameterValue) const;
};

}  // namespace ak
