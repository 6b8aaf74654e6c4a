/*
 * Drives an Animator at 0.1 s a frame and checks the time within a state, the events it fires, its
 * parameters and its changes of state. The controller is built from components: states, events,
 * transitions and declared parameters sit on the same object as the animator, which finds them
 * there. Time is kept as a fraction of the state's length, so a frame moves it by 0.1 / length
 * times the speeds. Events crossed by that move call EventProbe's operations by name, and the
 * tests compare the calls the probe recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace ak::test {
namespace {

// Receives animation events the way the indicator sound and the strobe bar do.
class EventProbe : public Component {
public:
    std::vector<std::string> calls;

    // Events reach a component through the names registered here; a function name that no
    // component on the object registers is logged instead of called.
    static void Describe(TypeInfo<EventProbe>& t) {
        t.Operation("Winker1", &EventProbe::Winker1).Operation("DisplayParticle", &EventProbe::DisplayParticle);
    }
    void Winker1() { calls.push_back("tick"); }
    void DisplayParticle(int side) { calls.push_back("side " + std::to_string(side)); }
};

constexpr float DT = 0.1f;

// Members are built in the order they are declared: the runtime first, then the object, then the
// components added to it.
class AnimatorFixture : public ::testing::Test {
protected:
    Runtime rt;
    GameObject& object = GameObject::Create("door");
    Animator& animator = object.AddComponent<Animator>();
    EventProbe& probe = object.AddComponent<EventProbe>();

    // The returned reference lets a test set the remaining fields, such as speedParameter or
    // isDefault, before the first frame runs.
    AnimatorState& AddState(const std::string& name, float length, bool loop = false, int layer = 0) {
        auto& s = object.AddComponent<AnimatorState>();
        s.stateName = name;
        s.length = length;
        s.loop = loop;
        s.layer = layer;
        return s;
    }
    AnimationEvent& AddEvent(const std::string& state, float time, const std::string& function) {
        auto& e = object.AddComponent<AnimationEvent>();
        e.state = state;
        e.time = time;
        e.function = function;
        return e;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) rt.Tick(DT);
    }
    // The result is a fraction of the state's length, not seconds: 0.5 is halfway whatever the
    // length.
    float TimeOf(int layer = 0) const { return animator.GetCurrentAnimatorStateInfo(layer).normalizedTime; }
};

TEST_F(AnimatorFixture, AStatePlayedAtOneWithItsMultiplierAtMinusOneRunsBackToZero) {
    AddState("Door", 1.0f).speedParameter = "speed";
    animator.SetFloat("speed", -1.0f);
    animator.Play("Door", 0, 1.0f);
    // Four frames back from 1.0 give 0.6. Twenty more would lead to -1.4, but a one-shot is held
    // at exactly 0, and the state stays current.
    Run(4);
    EXPECT_NEAR(TimeOf(), 0.6f, 1e-4f);
    Run(20);
    EXPECT_EQ(TimeOf(), 0.0f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Door"));
}

// The three speeds multiply: a frame adds 0.1 / length * animatorSpeed * stateSpeed * multiplier
// to the start. The result wraps into the pass for a loop and is held between 0 and 1 otherwise.
struct SpeedCase {
    const char* name;
    float length, animatorSpeed, stateSpeed, multiplier, start;
    bool loop;
    int frames;
    float expected;
};
// GoogleTest finds this overload by its name and prints the case's name instead of its raw bytes.
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class NormalisedTime : public AnimatorFixture, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(NormalisedTime, AdvancesByFrameTimeOverLengthTimesSpeed) {
    const SpeedCase& c = GetParam();
    auto& state = AddState("Gate", c.length, c.loop);
    state.speed = c.stateSpeed;
    state.speedParameter = "multiplier";
    animator.speed = c.animatorSpeed;
    animator.SetFloat("multiplier", c.multiplier);
    animator.Play("Gate", 0, c.start);
    Run(c.frames);
    EXPECT_NEAR(TimeOf(), c.expected, 1e-4f);
}

const SpeedCase SPEEDS[] = {
    {"LengthTwo", 2.0f, 1.0f, 1.0f, 1.0f, 0.0f, false, 5, 0.25f},
    {"AnimatorBackwards", 1.0f, -1.0f, 1.0f, 1.0f, 1.0f, false, 3, 0.7f},
    {"StateSpeedTimesMultiplier", 1.0f, 1.0f, 2.0f, 0.5f, 0.1f, false, 3, 0.4f},
    {"MultiplierZeroHolds", 1.0f, 1.0f, 1.0f, 0.0f, 0.5f, false, 3, 0.5f},
    {"OneShotStopsAtTheEnd", 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, false, 9, 1.0f},
    {"LoopWraps", 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, true, 12, 0.2f},
    {"LoopWrapsBackwards", 1.0f, 1.0f, 1.0f, -1.0f, 0.2f, true, 4, 0.8f},
};

INSTANTIATE_TEST_SUITE_P(Speeds, NormalisedTime, ::testing::ValuesIn(SPEEDS),
                         [](const auto& info) { return std::string(info.param.name); });

// A float that was not set reads as 0, which as a multiplier would freeze the state. The animator
// must therefore tell an unset parameter from one set to zero and run at normal speed, reaching
// 0.3 in three frames.
TEST_F(AnimatorFixture, AMultiplierThatWasNeverSetLeavesTheSpeedAlone) {
    AddState("Door", 1.0f).speedParameter = "speed";
    animator.Play("Door", 0, 0.0f);
    Run(3);
    EXPECT_NEAR(TimeOf(), 0.3f, 1e-4f);
}

// The event time is a fraction of the state's length like the start: 0.5 is reached even in a loop
// of 0.03 s. The expected value is the number of calls over the whole run.
struct PassCase {
    const char* name;
    float length;
    bool loop;
    float multiplier, start, eventTime;
    int frames;
    int expected;
};
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class EventsPerPass : public AnimatorFixture, public ::testing::WithParamInterface<PassCase> {};

TEST_P(EventsPerPass, FireOncePerPass) {
    const PassCase& c = GetParam();
    AddState("Blink", c.length, c.loop).speedParameter = "speed";
    AddEvent("Blink", c.eventTime, "Winker1");
    animator.SetFloat("speed", c.multiplier);
    animator.Play("Blink", 0, c.start);
    Run(c.frames);
    EXPECT_EQ(static_cast<int>(probe.calls.size()), c.expected);
}

// Forwards, 25 frames cover 2.5 passes and cross 0.55 at 0.55 and 1.55, so two calls; 2.55 is not
// reached. Backwards from 1.0 the event lies 0.45 into a pass and is crossed at 0.45, 1.45 and
// 2.45, so three. Events exactly at the start or at the end of a one-shot count too, and holding
// at the end for the remaining frames does not fire them again.
const PassCase PASSES[] = {
    {"OneShotOnceThenHeldAtTheEnd", 1.0f, false, 1.0f, 0.0f, 0.55f, 30, 1},
    {"OneShotBackwards", 1.0f, false, -1.0f, 1.0f, 0.55f, 30, 1},
    {"LoopOncePerPass", 1.0f, true, 1.0f, 0.0f, 0.55f, 25, 2},
    {"LoopBackwardsOncePerPass", 1.0f, true, -1.0f, 1.0f, 0.55f, 25, 3},
    {"AtTheStartingMoment", 1.0f, false, 1.0f, 0.0f, 0.0f, 5, 1},
    {"AtTheEndOfAOneShot", 1.0f, false, 1.0f, 0.0f, 1.0f, 30, 1},
    // One frame of 0.1 s over a 0.03 s loop covers three passes and a third.
    {"SeveralPassesInOneFrame", 0.03f, true, 1.0f, 0.0f, 0.5f, 1, 3},
    {"NotReached", 1.0f, false, 1.0f, 0.0f, 0.55f, 5, 0},
};

INSTANTIATE_TEST_SUITE_P(Passes, EventsPerPass, ::testing::ValuesIn(PASSES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorFixture, AnEventPassesTheParameterTheOperationTakes) {
    AddState("Left", 1.0f);
    AddEvent("Left", 0.2f, "DisplayParticle").intParameter = 1;
    animator.Play("Left", 0, 0.0f);
    // Three frames reach 0.3 and cross the event at 0.2 once; comparing the whole list also rules
    // out a second call.
    Run(3);
    EXPECT_EQ(probe.calls, std::vector<std::string>{"side 1"});
}

TEST_F(AnimatorFixture, AnEventNoComponentDeclaresIsReported) {
    AddState("Blink", 1.0f);
    AddEvent("Blink", 0.1f, "Winker9");
    animator.Play("Blink", 0, 0.0f);
    LogCapture log;
    Run(2);
    // The message names the function, the state and the object, so the faulty event can be found
    // in a scene.
    EXPECT_EQ(log.Count("'Winker9' of state 'Blink' on 'door'"), 1);
}

TEST_F(AnimatorFixture, ParametersReadBackAsSet) {
    animator.SetFloat("FloatMultiplier", -1.0f);
    animator.SetInteger("intVariation", 3);
    animator.SetBool("boolBlink", true);
    EXPECT_EQ(animator.GetFloat("FloatMultiplier"), -1.0f);
    EXPECT_EQ(animator.GetInteger("intVariation"), 3);
    EXPECT_TRUE(animator.GetBool("boolBlink"));
    // Reading a parameter nobody set or declared gives zero or false.
    EXPECT_EQ(animator.GetFloat("absent"), 0.0f);
    EXPECT_FALSE(animator.GetBool("absent"));
}

TEST_F(AnimatorFixture, DeclaredParametersStartAtTheirDefaultsAndKeepTheirType) {
    auto& declared = object.AddComponent<AnimatorParameter>();
    declared.parameterName = "FloatMultiplier";
    declared.defaultValue = 1.0f;
    // The default can be read before a frame has run and before anything was set.
    EXPECT_EQ(animator.GetFloat("FloatMultiplier"), 1.0f);
    LogCapture log;
    // A declared parameter keeps its type: setting it as an int is logged and refused, so the
    // float stays at 1.
    animator.SetInteger("FloatMultiplier", 5);
    EXPECT_EQ(log.Count("parameter 'FloatMultiplier' is float, not int"), 1);
    EXPECT_EQ(animator.GetFloat("FloatMultiplier"), 1.0f);
}

TEST_F(AnimatorFixture, PlayingAStateWithoutATimeDoesNotRestartItAndAnUnknownOneIsReported) {
    AddState("Walk", 1.0f, true);
    animator.Play("Walk");
    Run(3);
    // Walk is already current and no time is given, so this call changes nothing; a restart would
    // put the time back to 0 instead of leaving it at 0.3.
    animator.Play("Walk");
    EXPECT_NEAR(TimeOf(), 0.3f, 1e-4f);
    LogCapture log;
    // An unknown name is logged with its layer, and the current state goes on.
    animator.Play("Run", 0);
    EXPECT_EQ(log.Count("no state 'Run' in layer 0"), 1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
}

TEST_F(AnimatorFixture, AStateOutsideTheUsableLayersIsReportedOnceAndIgnored) {
    AddState("Door", 1.0f, false, -1).isDefault = true;
    LogCapture log;
    // Three frames and a Play all come across the bad state, yet it is reported once. Being
    // ignored, it is not entered as a default and Play does not find it, hence the second message.
    Run(3);
    animator.Play("Door");
    EXPECT_EQ(log.Count("state 'Door' is in layer -1; layers are 0 to 15"), 1);
    EXPECT_EQ(log.Count("no state 'Door'"), 1);
}

TEST_F(AnimatorFixture, LayersPlayTheirOwnStatesAndEnterTheirDefaults) {
    AddState("Idle", 1.0f, true).isDefault = true;
    AddState("Blink", 0.5f, true, 1).isDefault = true;
    Run(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(1).IsName("Blink"));
    // Default states are entered and advanced within the same first frame: 0.1 s of a 0.5 s state
    // is 0.2.
    EXPECT_NEAR(TimeOf(1), 0.2f, 1e-4f);
}

TEST_F(AnimatorFixture, ABoolParameterSwitchesStatesThroughTransitions) {
    AddState("Idle", 1.0f, true).isDefault = true;
    AddState("Wiping", 1.0f, true);
    // With no from state set, this transition applies in whatever state is current, Wiping
    // included.
    auto& on = object.AddComponent<AnimatorTransition>();
    on.to = "Wiping";
    on.parameter = "BoolOn";
    auto& off = object.AddComponent<AnimatorTransition>();
    off.from = "Wiping";
    off.to = "Idle";
    off.parameter = "BoolOn";
    // IfNot turns the test round, so the way back is taken while the parameter is false.
    off.condition = AnimatorCondition::IfNot;
    Run(1);
    animator.SetBool("BoolOn", true);
    // The first of the three frames makes the switch and leaves Wiping at 0; the other two bring
    // it to 0.2. Entering it again on each frame would hold it at 0.
    Run(3);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Wiping"));
    EXPECT_NEAR(TimeOf(), 0.2f, 1e-4f) << "an any-state transition does not restart the state it leads to";
    animator.SetBool("BoolOn", false);
    Run(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorFixture, ATransitionWithoutAParameterFollowsTheEndOfAPass) {
    AddState("Open", 0.3f);
    AddState("Idle", 1.0f, true);
    auto& back = object.AddComponent<AnimatorTransition>();
    back.from = "Open";
    back.to = "Idle";
    animator.Play("Open", 0, 0.0f);
    // Two frames cover 0.2 s of the 0.3 s pass, so Open is still current. The next two go one
    // frame past its end, so rounding at exactly 0.3 s cannot matter.
    Run(2);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Open"));
    Run(2);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

}  // namespace
}  // namespace ak::test
