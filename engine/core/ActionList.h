#pragma once
// An action list as a scene configures it (a button's click list, a zone's OnPlayerEnter):
// bindings loaded from the scene (target, operation, optional constant argument) and listeners
// added at run time. Invoke runs the bindings first, then the listeners. RemoveAllListeners
// removes only the run-time listeners; the scene's bindings stay. Copying (cloning) copies the
// bindings only, as a fresh copy has no run-time listeners.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/OpArg.h"
#include "engine/core/Ref.h"

namespace ak {

class ActionListBase {
public:
    struct Binding {
        RefBase target;          // a scene object or a component
        std::string operation;   // a named operation of the target's type
        OpArg argument;          // used when `constant`; else the list's own argument, if any
        bool constant = false;
    };

    std::vector<Binding> bindings;

    void AddBinding(const RefBase& target, std::string operation) {
        bindings.push_back({target, std::move(operation), {}, false});
    }
    void AddBinding(const RefBase& target, std::string operation, OpArg constant) {
        bindings.push_back({target, std::move(operation), std::move(constant), true});
    }

protected:
    // `dynamic` is the list's own argument (monostate for a list without one).
    void InvokeBindings(const OpArg& dynamic) const;
};

template <class... Args>
class ActionList : public ActionListBase {
    static_assert(sizeof...(Args) <= 1, "an action list carries at most one argument");

public:
    ActionList() = default;
    ActionList(const ActionList& other) : ActionListBase(other) {}
    ActionList& operator=(const ActionList& other) {
        bindings = other.bindings;
        return *this;
    }

    template <class C, class F>
    void AddListener(C* target, F fn) { listeners_.Add(target, fn); }
    template <class C, class F>
    void RemoveListener(C* target, F fn) { listeners_.Remove(target, fn); }
    EventToken AddListener(typename Event<Args...>::Handler handler) { return listeners_.Add(std::move(handler)); }
    void RemoveListener(EventToken token) { listeners_.Remove(token); }
    void RemoveAllListeners() { listeners_.Clear(); }
    int ListenerCount() const { return listeners_.Count(); }

    void Invoke(const Args&... args) const {
        InvokeBindings(ToArg(args...));
        listeners_.Raise(args...);
    }

private:
    static OpArg ToArg() { return {}; }
    template <class A>
    static OpArg ToArg(const A& a) {
        if constexpr (std::is_constructible_v<OpArg, A>) return OpArg(a);
        else return {};
    }

    Event<Args...> listeners_;
};

}  // namespace ak
