/*
 * Runs a layered state machine whose states, transitions, events and parameters are components of
 * the animator's own object. Each LateUpdate puts empty layers into their default state, then
 * steps every layer: the playhead advances, the events it passed are delivered, and at most one
 * transition is taken. The component lists are cached until the object's component version
 * changes, while parameter declarations are read once and then live in a map that the setters
 * write.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace ak {
namespace {

// Layers a controller may use; a state outside them is reported and ignored.
constexpr int MAX_LAYERS = 16;

template <class V>
const char* TypeName() {
    if constexpr (std::is_same_v<V, float>) return "float";
    else if constexpr (std::is_same_v<V, int>) return "int";
    else return "bool";
}

const char* TypeName(const std::variant<float, int, bool>& v) {
    return std::visit([]<class V>(const V&) { return TypeName<V>(); }, v);
}

}  // namespace

void Animator::Describe(TypeInfo<Animator>& t) {
    t.Field("speed", &Animator::speed)
     .Field("unscaledTime", &Animator::unscaledTime)
     .Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable)
     .Operation("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play));
}

void Animator::OnDisable() {
    // Without layers, the next LateUpdate enters the default states again from 0. Parameter values
    // are kept either way.
    if (!keepAnimatorStateOnDisable) layers_.clear();
}

// ---- states ---------------------------------------------------------------------------------

namespace {

template <class T>
void Collect(Component* c, std::vector<T*>& out) {
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
}

}  // namespace

const Animator::Controller& Animator::Resolved() const {
    const GameObject& object = gameObject();
    Controller& c = controller_;
    // The lists hold plain pointers to components, so they are good only for the version they were
    // gathered at. Fetch them through here each time rather than keeping them across a call that
    // may change the components.
    if (c.read && c.version == object.componentsVersion()) return c;
    c.read = true;
    c.version = object.componentsVersion();
    c.states.clear();
    c.transitions.clear();
    c.events.clear();
    for (const auto& component : object.components()) {
        Collect(component.get(), c.states);
        Collect(component.get(), c.transitions);
        Collect(component.get(), c.events);
    }
    return c;
}

// Visits the states in component order until `visit` returns true. States in a layer outside 0 to
// 15 are skipped, and only the first one met is logged, because one flag serves the whole animator
// and this runs every frame.
template <class F>
void Animator::FindStateWhere(F&& visit) const {
    for (AnimatorState* s : Resolved().states) {
        if (s->layer >= 0 && s->layer < MAX_LAYERS) {
            if (visit(*s)) return;
            continue;
        }
        if (!reportedLayer_) {
            Log::Error("Animator on '", gameObject().name(), "': state '", s->stateName, "' is in layer ", s->layer,
                       "; layers are 0 to ", MAX_LAYERS - 1);
        }
        reportedLayer_ = true;
    }
}

// A negative layer searches all layers. If several states match, the first in component order
// wins.
AnimatorState* Animator::FindState(int layer, const std::string& name) const {
    AnimatorState* found = nullptr;
    FindStateWhere([&](AnimatorState& s) {
        if (s.stateName == name && (layer < 0 || s.layer == layer)) found = &s;
        return found != nullptr;
    });
    return found;
}

// Growing the list may move the layers, so a Layer reference obtained earlier must not be used
// after a call that can reach this. The index must not be negative.
Animator::Layer& Animator::LayerAt(int index) {
    if (static_cast<std::size_t>(index) >= layers_.size()) layers_.resize(static_cast<std::size_t>(index) + 1);
    return layers_[static_cast<std::size_t>(index)];
}

void Animator::Enter(Layer& layer, AnimatorState& state, float normalizedTime) {
    layer.state = Ref<AnimatorState>(state);
    layer.head.Start(normalizedTime);
    layer.ended = false;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    AnimatorState* target = FindState(layer, state);
    if (!target) {
        Log::Error("Animator on '", gameObject().name(), "': no state '", state, "'",
                   layer >= 0 ? " in layer " + std::to_string(layer) : std::string());
        return;
    }
    Layer& l = LayerAt(target->layer);
    // Without an explicit time, playing the state that is already current leaves it running, so
    // callers may repeat Play each frame. An explicit time restarts it there, even if it is
    // current.
    if (normalizedTime == NO_TIME) {
        if (l.state.Get() == target) return;
        normalizedTime = 0.0f;
    }
    Enter(l, *target, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    // A layer that does not exist yet, or has no state, gives a default info and is not created by
    // asking.
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return {};
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    const AnimatorState* s = l.state.Get();
    if (!s) return {};
    return {s->stateName, l.head.time(), s->length, SpeedOf(*s), s->loop};
}

// ---- stepping -------------------------------------------------------------------------------

void Animator::LateUpdate() {
    const float seconds = unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Layers without a state yet enter their default one.
    FindStateWhere([&](AnimatorState& s) {
        Layer& l = LayerAt(s.layer);
        // If two states of a layer are marked default, the first in component order is entered;
        // the second then finds the layer taken.
        if (s.isDefault && !l.state.Get()) Enter(l, s, 0.0f);
        // False keeps the visit going, so that every layer gets its turn.
        return false;
    });
    // The size is read again on each turn because an event's operation may add layers or, by
    // disabling the animator, clear them.
    for (std::size_t i = 0; i < layers_.size(); ++i) Step(static_cast<int>(i), seconds);
}

void Animator::Step(int index, float seconds) {
    Layer& layer = LayerAt(index);
    AnimatorState* state = layer.state.Get();
    if (!state) return;
    // The speeds multiply: animator 2, state 0.5 and speed parameter -1 give -1, which runs the
    // state backwards at its normal pace.
    const float delta = Playhead::Fraction(seconds, state->length) * speed * SpeedOf(*state);
    // Events delivered in here may grow or clear the layer list, leaving `layer` dangling. That is
    // why the layer is looked up again by index afterwards.
    Advance(layer, *state, delta);
    // An event may have played another state on this layer; it starts from where it was put.
    if (LayerAt(index).state.Get() == state) TakeTransition(LayerAt(index), index);
}

void Animator::Advance(Layer& layer, const AnimatorState& state, float delta) {
    // This reference is used only while collecting; delivery works from due_, since an operation
    // that adds components can cause the cached list to be rebuilt.
    const std::vector<const AnimationEvent*>& events = Resolved().events;
    // Delivered after the step: a called operation may play another state (or add components).
    due_.clear();
    const auto collect = [&](float from, float to, bool includesFrom) {
        for (const AnimationEvent* e : events) {
            // Events match by state name alone, so states of the same name on two layers both
            // trigger them.
            if (e->state == state.stateName && Playhead::Covers(e->time, from, to, includesFrom)) due_.push_back(e);
        }
    };
    // One captured reference keeps the std::function off the heap.
    layer.ended = layer.head.Advance(delta, state.loop, [&collect](float from, float to, bool includesFrom) {
        collect(from, to, includesFrom);
    });
    // Nothing may touch `layer` from here on, which is why layer.ended was stored before the first
    // delivery.
    for (std::size_t i = 0; i < due_.size(); ++i) due_[i]->Deliver(gameObject());
}

void Animator::TakeTransition(Layer& layer, int index) {
    const AnimatorState* current = layer.state.Get();
    // Transitions are tried in component order and the first that holds wins, so their order on
    // the object is their priority.
    for (const AnimatorTransition* t : Resolved().transitions) {
        // An empty `from` matches any state, and a transition to the current state is never taken,
        // which keeps a condition that stays true from restarting it each frame.
        if (t->to == current->stateName || (!t->from.empty() && t->from != current->stateName)) continue;
        AnimatorState* target = FindState(index, t->to);
        if (!target) continue;
        // Without a parameter the transition waits for the state to end; with one it can cut the
        // state short at any moment.
        const bool holds = t->parameter.empty() ? layer.ended : t->Holds(NumericValue(t->parameter));
        if (!holds) continue;
        Enter(layer, *target, 0.0f);
        return;
    }
}

float Animator::SpeedOf(const AnimatorState& state) const {
    float factor = 1.0f;
    if (!state.speedParameter.empty()) {
        const auto it = Parameters().find(state.speedParameter);
        // Only a float parameter scales the speed. State speed 2 with a float 0.5 gives 1; with an
        // int or an unknown parameter it stays 2.
        if (it != Parameters().end() && std::holds_alternative<float>(it->second)) factor = std::get<float>(it->second);
    }
    return state.speed * factor;
}

// ---- parameters -----------------------------------------------------------------------------

std::unordered_map<std::string, Animator::Value>& Animator::Parameters() const {
    // Declarations are read on first use, so an AnimatorParameter component added later has no
    // effect. When two share a name, the later one's default stands.
    if (declarationsRead_) return parameters_;
    declarationsRead_ = true;
    for (const AnimatorParameter* p : gameObject().GetComponents<AnimatorParameter>()) {
        switch (p->type) {
            case AnimatorParameterType::Float: parameters_[p->parameterName] = p->defaultValue; break;
            // Rounds to nearest with halves away from zero: 2.5 becomes 3, where a plain cast
            // would give 2.
            case AnimatorParameterType::Int: parameters_[p->parameterName] = static_cast<int>(std::lround(p->defaultValue)); break;
            case AnimatorParameterType::Bool: parameters_[p->parameterName] = p->defaultValue != 0.0f; break;
        }
    }
    return parameters_;
}

template <class V>
void Animator::SetParameter(const std::string& name, V value) {
    // Setting an undeclared parameter creates it, and this first value fixes its type. A later set
    // with another type is logged and leaves the value as it was.
    auto [it, added] = Parameters().try_emplace(name, value);
    if (added) return;
    if (!std::holds_alternative<V>(it->second)) {
        Log::Error("Animator on '", gameObject().name(), "': parameter '", name, "' is ", TypeName(it->second),
                   ", not ", TypeName<V>());
        return;
    }
    it->second = value;
}

template <class V>
V Animator::GetParameter(const std::string& name) const {
    const auto it = Parameters().find(name);
    // An unknown name reads as 0 or false without a log line and is not added; only a type
    // mismatch is logged.
    if (it == Parameters().end()) return V{};
    if (const V* v = std::get_if<V>(&it->second)) return *v;
    Log::Error("Animator on '", gameObject().name(), "': parameter '", name, "' is ", TypeName(it->second),
               ", not ", TypeName<V>());
    return V{};
}

void Animator::SetFloat(const std::string& name, float value) { SetParameter(name, value); }
void Animator::SetInteger(const std::string& name, int value) { SetParameter(name, value); }
void Animator::SetBool(const std::string& name, bool value) { SetParameter(name, value); }
float Animator::GetFloat(const std::string& name) const { return GetParameter<float>(name); }
int Animator::GetInteger(const std::string& name) const { return GetParameter<int>(name); }
bool Animator::GetBool(const std::string& name) const { return GetParameter<bool>(name); }

// Gives transitions one number to compare whatever the type: true counts as 1, and false or an
// unknown name as 0.
float Animator::NumericValue(const std::string& name) const {
    const auto it = Parameters().find(name);
    if (it == Parameters().end()) return 0.0f;
    return std::visit([](auto v) { return static_cast<float>(v); }, it->second);
}

}  // namespace ak
