/*
 * Turns an event's stored parameters into a call of a named operation. Deliver looks the operation
 * up on each component of the target, and ArgumentFor picks the parameter field that fits each one
 * found, so one event can pass an int to one component and a string to another.
 */
#include "engine/anim/AnimationEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace ak {

void AnimationEvent::Describe(TypeInfo<AnimationEvent>& t) {
    t.Field("state", &AnimationEvent::state)
     .Field("time", &AnimationEvent::time)
     .Field("function", &AnimationEvent::function)
     .Field("intParameter", &AnimationEvent::intParameter)
     .Field("floatParameter", &AnimationEvent::floatParameter)
     .Field("stringParameter", &AnimationEvent::stringParameter);
}

OpArg AnimationEvent::ArgumentFor(ArgKind kind) const {
    switch (kind) {
        case ArgKind::Bool: return intParameter != 0;
        case ArgKind::Int: return intParameter;
        case ArgKind::Float: return floatParameter;
        case ArgKind::String: return stringParameter;
        case ArgKind::None:
        // Neither kind has a parameter field, so the operation gets an empty argument.
        case ArgKind::Object: break;
    }
    return {};
}

void AnimationEvent::Deliver(GameObject& target) const {
    int receivers = 0;
    // By index: a called operation may add components.
    for (std::size_t i = 0; i < target.components().size(); ++i) {
        Component& c = *target.components()[i];
        // A component waiting to be destroyed is passed over and does not count as a receiver.
        const OperationInfo* op = c.IsDestroyPending() ? nullptr : c.Type().FindOperation(function);
        if (!op) continue;
        ++receivers;
        CallOperation(c, *op, ArgumentFor(op->argKind));
    }
    if (receivers == 0) {
        Log::Error("animation event '", function, "' of state '", state, "' on '", target.name(),
                   "': no component declares it");
    }
}

}  // namespace ak
