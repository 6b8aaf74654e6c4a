#pragma once
// Plays the states of a controller described by components on the same object: AnimatorState
// (named states per layer), AnimatorParameter (declared parameters), AnimatorTransition and
// AnimationEvent. Each layer plays one state at a time. Float, int and bool parameters are read
// back as set; the controller's declarations are read once, at the animator's first use.
//
// The controller's components are looked up once and again only when the object's components
// change, so a frame costs no search over them.
//
// The animator advances in its LateUpdate, after every Update of the frame, by the frame's
// scaled time (unscaled with unscaledTime): each layer's playback moves, the events it passes
// are called, then transitions are taken. Nothing here moves a pose; the front end reads the
// state and its normalised time.

#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/anim/Playhead.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class AnimationEvent;
class AnimatorState;
class AnimatorTransition;

struct AnimatorStateInfo {
    std::string name;  // empty while the layer plays nothing
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 0.0f;  // the state's speed times its parameter factor
    bool loop = false;

    bool IsName(const std::string& state) const { return !name.empty() && name == state; }
};

class Animator : public Component {
public:
    // Starts a state from its beginning unless it is already playing (then nothing changes).
    static constexpr float NO_TIME = -std::numeric_limits<float>::infinity();

    // Playback speed of every layer; negative runs backwards.
    float speed = 1.0f;
    bool unscaledTime = false;
    // Off: disabling forgets what each layer plays, so enabling starts the default states from
    // their beginnings (lamps switched on together blink together).
    bool keepAnimatorStateOnDisable = true;

    static void Describe(TypeInfo<Animator>& t);

    // layer -1: the first layer that has the state. An unknown state writes a log line.
    void Play(const std::string& state, int layer, float normalizedTime = NO_TIME);
    void Play(const std::string& state) { Play(state, -1); }

    // Setting a parameter as another type than it has writes a log line and changes nothing.
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    // An unknown parameter reads 0 / false.
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool GetBool(const std::string& name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    using Value = std::variant<float, int, bool>;
    struct Layer {
        Ref<AnimatorState> state;
        Playhead head;
        bool ended = false;
    };
    // The controller's components in component order, valid while the object's components stand.
    struct Controller {
        std::vector<AnimatorState*> states;
        std::vector<const AnimatorTransition*> transitions;
        std::vector<const AnimationEvent*> events;
        std::uint32_t version = 0;
        bool read = false;
    };

    const Controller& Resolved() const;
    // Calls `visit` with each of the controller's states in usable layers, in component order,
    // until it returns true. Allocates nothing: it runs every frame for every figure.
    template <class F>
    void FindStateWhere(F&& visit) const;
    AnimatorState* FindState(int layer, const std::string& name) const;
    Layer& LayerAt(int index);
    void Enter(Layer& layer, AnimatorState& state, float normalizedTime);
    void Step(int index, float seconds);
    // Moves the layer's playback and calls the events it passes.
    void Advance(Layer& layer, const AnimatorState& state, float delta);
    void TakeTransition(Layer& layer, int index);
    float SpeedOf(const AnimatorState& state) const;
    float NumericValue(const std::string& name) const;

    std::unordered_map<std::string, Value>& Parameters() const;
    template <class V>
    void SetParameter(const std::string& name, V value);
    template <class V>
    V GetParameter(const std::string& name) const;

    std::vector<Layer> layers_;
    mutable Controller controller_;
    // Events due in the step being delivered; kept to spare a frame's allocation.
    std::vector<const AnimationEvent*> due_;
    mutable std::unordered_map<std::string, Value> parameters_;
    mutable bool declarationsRead_ = false;
    mutable bool reportedLayer_ = false;
};

}  // namespace ak
