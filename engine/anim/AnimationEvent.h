#pragma once
// A call made when a state's playback reaches a moment of normalised time: the operation
// `function` of every component of the animator's object that declares it, once per pass (a
// looping state calls it again on each pass, a state running backwards calls it on its way
// down). The argument is the parameter field matching the operation's argument type (an int
// operation gets intParameter, a bool one intParameter != 0, and so on).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/OpArg.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class AnimationEvent : public Component {
public:
    std::string state;
    float time = 0.0f;
    std::string function;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;

    static void Describe(TypeInfo<AnimationEvent>& t);

    OpArg ArgumentFor(ArgKind kind) const;
    // Calls `function` on the components of `target`; writes a log line if none declares it.
    void Deliver(GameObject& target) const;
};

}  // namespace ak
