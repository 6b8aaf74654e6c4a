/*
 * Registers a transition's fields and evaluates its condition against a parameter value already
 * turned into a float.
 */
#include "engine/anim/AnimatorTransition.h"

namespace ak {

void AnimatorTransition::Describe(TypeInfo<AnimatorTransition>& t) {
    t.Field("from", &AnimatorTransition::from)
     .Field("to", &AnimatorTransition::to)
     .Field("parameter", &AnimatorTransition::parameter)
     .Field("condition", &AnimatorTransition::condition)
     .Field("threshold", &AnimatorTransition::threshold);
}

bool AnimatorTransition::Holds(float value) const {
    switch (condition) {
        case AnimatorCondition::If: return value != 0.0f;
        case AnimatorCondition::IfNot: return value == 0.0f;
        case AnimatorCondition::Greater: return value > threshold;
        case AnimatorCondition::Less: return value < threshold;
        // The comparison is exact, so 0.999 does not equal a threshold of 1.
        case AnimatorCondition::Equals: return value == threshold;
        case AnimatorCondition::NotEqual: return value != threshold;
    }
    // Reached only when condition holds none of the listed values; the transition then does not
    // fire.
    return false;
}

}  // namespace ak
