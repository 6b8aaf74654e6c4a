/*
 * Checks what game code reads from the input after raw events are fed in. Events go into the
 * shared input state first, then a tick runs, and a probe component writes down what a query
 * returns during that frame's Update. Tables of feeds and expected readings cover keys, buttons,
 * touches and mouse movement. Further tests cover how keys and a stick combine into an axis, the
 * fresh start with a new runtime, and the messages for touches that do not fit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "tests/engine/input/InputProbe.h"

namespace ak::test {
namespace {

std::string Keys() {
    std::string s;
    if (Input::GetKeyDown(KeyCode::W)) s += "down ";
    if (Input::GetKey(KeyCode::W)) s += "held ";
    if (Input::GetKeyUp(KeyCode::W)) s += "up ";
    return s;
}

std::string Buttons() {
    std::string s;
    if (Input::GetMouseButtonDown(0)) s += "down ";
    if (Input::GetMouseButton(0)) s += "held ";
    if (Input::GetMouseButtonUp(0)) s += "up ";
    return s;
}

const char* PhaseName(TouchPhase p) {
    // Indexed by the enumerator's value, so the names must keep the order of TouchPhase, and a new
    // phase needs a name here.
    constexpr const char* NAMES[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return NAMES[static_cast<int>(p)];
}

std::string Touches() {
    std::string s;
    for (const Touch& t : Input::touches()) {
        // Only the horizontal part of the movement is written, which is why the touches in the
        // table move along x.
        s += std::to_string(t.fingerId) + ":" + PhaseName(t.phase) + "(" + std::to_string(static_cast<int>(t.deltaPosition.x)) + ") ";
    }
    return s;
}

std::string MouseAxes() {
    // The factor of 10 keeps one decimal through the cut to int: a mouse move of 30 reads as an
    // axis value of about 3 and is written as "30".
    return std::to_string(static_cast<int>(Input::GetAxis("Mouse X") * 10)) + "," +
           std::to_string(static_cast<int>(Input::GetAxis("Mouse Y") * 10));
}

using Feed = std::function<void(InputState&)>;

struct EdgeCase {
    const char* name;
    std::function<std::string()> query;
    std::vector<Feed> feeds;  // one per frame, fed before its tick
    std::vector<std::string> seen;
};
// GoogleTest calls this to print a parameter; without it, a struct like this one is shown as raw
// bytes.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class FrameEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(FrameEdges, AreSeenForExactlyTheFrameAfterTheFeed) {
    Runtime rt;
    InputProbe& probe = InputProbe::Attach(GetParam().query);
    for (const Feed& feed : GetParam().feeds) {
        // An empty feed stands for a frame without events; calling it would throw
        // std::bad_function_call.
        if (feed) feed(Input::State());
        rt.Tick(0.02f);
    }
    EXPECT_EQ(probe.seen, GetParam().seen);
}

// Has to stay above EDGES, which copies it: objects in one file are initialised in the order of
// their definitions.
const Feed NOTHING;

// A key tapped between two ticks reads as "down up" without "held", so a short tap is not lost.
// The two touch moves, 100 to 104 to 110, add up to one delta of 10. An ended touch is still
// listed for one frame and then goes. Touches keep the order in which they began, so finger 3
// comes before finger 1.
const EdgeCase EDGES[] = {
    {"KeyPressHoldRelease", Keys,
     {[](InputState& in) { in.PressKey(KeyCode::W); }, NOTHING, [](InputState& in) { in.ReleaseKey(KeyCode::W); }, NOTHING},
     {"down held ", "held ", "up ", ""}},
    {"KeyTappedBetweenTwoFrames", Keys,
     {[](InputState& in) { in.PressKey(KeyCode::W); in.ReleaseKey(KeyCode::W); }, NOTHING},
     {"down up ", ""}},
    {"KeyRepeatIsNoNewPress", Keys,
     {[](InputState& in) { in.PressKey(KeyCode::W); }, [](InputState& in) { in.PressKey(KeyCode::W); }},
     {"down held ", "held "}},
    {"MouseButton", Buttons,
     {[](InputState& in) { in.PressMouseButton(0); }, NOTHING, [](InputState& in) { in.ReleaseMouseButton(0); }},
     {"down held ", "held ", "up "}},
    {"TouchPhases", Touches,
     {[](InputState& in) { in.BeginTouch(0, {100, 100}); }, NOTHING,
      [](InputState& in) { in.MoveTouch(0, {104, 100}); in.MoveTouch(0, {110, 100}); },
      [](InputState& in) { in.EndTouch(0, {110, 100}); }, NOTHING},
     {"0:Began(0) ", "0:Stationary(0) ", "0:Moved(10) ", "0:Ended(0) ", ""}},
    {"ASecondFingerComesAfterTheFirst", Touches,
     {[](InputState& in) { in.BeginTouch(3, {0, 0}); }, [](InputState& in) { in.BeginTouch(1, {50, 0}); },
      [](InputState& in) { in.EndTouch(3, {0, 0}); }, NOTHING},
     {"3:Began(0) ", "3:Stationary(0) 1:Began(0) ", "3:Ended(0) 1:Stationary(0) ", "1:Stationary(0) "}},
    {"MouseMovementAsAxes", MouseAxes,
     {[](InputState& in) { in.MoveMouse({30, -20}); }, NOTHING},
     {"30,-20", "0,0"}},
};

INSTANTIATE_TEST_SUITE_P(Inputs, FrameEdges, ::testing::ValuesIn(EDGES),
                         [](const auto& info) { return std::string(info.param.name); });

struct AxisCase {
    const char* name;
    std::vector<KeyCode> held;
    float stick;
    float horizontal;
};
void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }

class HorizontalAxis : public ::testing::TestWithParam<AxisCase> {};

TEST_P(HorizontalAxis, CombinesKeysAndStickWithinOne) {
    Runtime rt;
    for (KeyCode k : GetParam().held) Input::State().PressKey(k);
    Input::State().SetAxis("Horizontal", GetParam().stick);
    rt.Tick(0.02f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), GetParam().horizontal);
    // The horizontal keys and stick must not leak into the other axis.
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Axes, HorizontalAxis,
                         ::testing::Values(AxisCase{"Nothing", {}, 0.0f, 0.0f},
                                           AxisCase{"RightArrow", {KeyCode::RightArrow}, 0.0f, 1.0f},
                                           AxisCase{"BothWays", {KeyCode::A, KeyCode::D}, 0.0f, 0.0f},
                                           AxisCase{"KeyAndStickClamped", {KeyCode::D}, 0.5f, 1.0f},
                                           AxisCase{"StickAgainstKey", {KeyCode::A}, 0.5f, -0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputState, EachRuntimeStartsWithNothingHeld) {
    {
        // The inner block destroys this runtime before the second is built. Input is reached
        // through static calls, so held keys would carry over if nothing reset them.
        Runtime first;
        Input::State().PressKey(KeyCode::Space);
        Input::State().SetAcceleration({0, -1, 0});
        first.Tick(0.02f);
        // Proves that the key was really held, or the check on the second runtime would mean
        // nothing.
        ASSERT_TRUE(Input::GetKey(KeyCode::Space));
    }
    Runtime second;
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::acceleration(), (Vector3{0, 0, 0}));
}

TEST(InputState, TouchesThatAreNotThereAreReported) {
    Runtime rt;
    LogCapture log;
    Input::State().MoveTouch(4, {1, 1});
    Input::State().BeginTouch(2, {1, 1});
    // The repeated begin is reported and adds no touch, as the count of 1 in the last message
    // shows.
    Input::State().BeginTouch(2, {1, 1});
    EXPECT_EQ(log.Count("move of touch 4, which is not down"), 1);
    EXPECT_EQ(log.Count("touch 2 began while it is already down"), 1);
    // With one touch the valid index is 0. Index 1 is reported and yields a touch whose finger id
    // is 0, not the 2 of the real one.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(log.Count("Input.GetTouch: index 1 with 1 touches"), 1);
}

}  // namespace
}  // namespace ak::test
