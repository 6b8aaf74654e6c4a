/*
 * Turns a component's requests into calls on the current Runtime's services: lifecycle, delayed
 * calls and routines. The component holds no list of its pending calls; the services find them by
 * the component passed in. Operation names and repeat rates are checked here before anything is
 * scheduled, so a mistake is logged when the call is requested, not when it falls due.
 */
#include "engine/core/Component.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace ak {

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) { Runtime::Current().lifecycle().SetEnabled(*this, enabled); }

// An override must not call this base body: it would mark the hook as missing, and the component
// would leave that dispatch list.
void Component::FixedUpdate() { missingHooks_ |= 1u << HookFixed; }
void Component::Update() { missingHooks_ |= 1u << HookUpdate; }
void Component::LateUpdate() { missingHooks_ |= 1u << HookLate; }

namespace {

const OperationInfo* DelayedOperation(const Component& c, std::string_view name, const char* caller) {
    const OperationInfo* op = c.Type().FindOperation(name);
    if (!op) {
        Log::Error(caller, ": type ", c.Type().Name(), " has no operation '", name, "'");
        return nullptr;
    }
    // A delayed call runs its operation with an empty argument, so an operation that expects a
    // value is refused.
    if (op->argKind != ArgKind::None) {
        Log::Error(caller, ": operation ", c.Type().Name(), ".", name, " takes ", ArgKindName(op->argKind),
                   "; delayed calls pass no argument");
        return nullptr;
    }
    return op;
}

}  // namespace

void Component::Invoke(std::string_view operation, float delaySeconds) {
    const OperationInfo* op = DelayedOperation(*this, operation, "Invoke");
    if (!op) return;
    // The due time is absolute: a 1.5 s delay requested at 10.0 is due at 11.5.
    Runtime::Current().delayedCalls().Schedule(*this, *op, Time::ElapsedTimeDouble() + delaySeconds, 0.0);
}

void Component::InvokeRepeating(std::string_view operation, float delaySeconds, float rateSeconds) {
    // Schedule treats a rate of 0 or less as a one-time call, so such a rate would fire once
    // instead of repeating.
    if (rateSeconds <= 0.0f) {
        Log::Error("InvokeRepeating: ", Type().Name(), ".", operation, " needs a rate above 0, not ", rateSeconds);
        return;
    }
    const OperationInfo* op = DelayedOperation(*this, operation, "InvokeRepeating");
    if (!op) return;
    Runtime::Current().delayedCalls().Schedule(*this, *op, Time::ElapsedTimeDouble() + delaySeconds, rateSeconds);
}

void Component::CancelInvoke(std::string_view operation) { Runtime::Current().delayedCalls().Cancel(*this, operation); }

void Component::CancelInvoke() { Runtime::Current().delayedCalls().CancelAll(*this); }

bool Component::IsInvoking(std::string_view operation) const {
    return Runtime::Current().delayedCalls().IsScheduled(*this, operation);
}

bool Component::IsInvoking() const { return Runtime::Current().delayedCalls().IsScheduled(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // A component already waiting for destruction is refused too, with the same log line, even if
    // its object is active.
    if (!owner_->activeInHierarchy() || IsDestroyPending()) {
        Log::Error("StartRoutine: '", owner_->name(), "' is inactive, so its ", Type().Name(),
                   " cannot start a routine");
        return {};
    }
    return Runtime::Current().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Runtime::Current().routines().Stop(handle); }

void Component::StopAllRoutines() { Runtime::Current().routines().StopAll(*this); }

}  // namespace ak
