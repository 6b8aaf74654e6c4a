/*
 * Covers the text format that plays back input: the timing of entries, the quit entry and the
 * refusal of malformed lines. A script is loaded from text and advanced by a time step before each
 * runtime tick, feeding the input state that a probe component then reads in its Update. Bad lines
 * form a table of texts and expected messages, run through one parameterised test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "tests/engine/input/InputProbe.h"

namespace ak::test {
namespace {

TEST(InputScript, FeedsEachEntryToTheFrameThatReachesItsTime) {
    Runtime rt;
    InputProbe& probe = InputProbe::Attach([] {
        std::string s = Input::GetKeyDown(KeyCode::W) ? "W" : "-";
        if (Input::touchCount() > 0) s += Input::GetTouch(0).phase == TouchPhase::Began ? " touch" : " finger";
        // Any value other than zero counts here, whatever its sign; the script below sends -1.
        if (Input::GetAxis("Horizontal") != 0.0f) s += " left";
        return s;
    });
    InputScript script;
    // The lines are not in time order: an entry for 0.3 stands before the one for 0.25. The
    // comment and the blank line are not entries, which leaves four of the six lines.
    const char* text =
        "# a short drive\n"
        "0.3  touch move 0 20 10\n"
        "0.25 key down W\n"
        "\n"
        "0.3  touch begin 0 10 10\n"
        "0.4  axis Horizontal -1\n";
    ASSERT_TRUE(script.Load(text, "drive"));
    EXPECT_EQ(script.EntryCount(), 4u);
    LogCapture log;
    for (int frame = 0; frame < 5; ++frame) {
        // Advancing comes before the tick so that the probe sees the input in the same frame. The
        // steps reach 0.1, 0.2, 0.3, 0.4 and 0.5 s: the entries for 0.25 and 0.3 both fall in the
        // third frame, and the axis entry in the fourth.
        script.Advance(Input::State(), 0.1f);
        rt.Tick(0.1f);
    }
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"-", "-", "W touch", "- finger left", "- finger left"}));
    // The move is written before the begin at the same time, so it finds no touch and is reported;
    // sorting that swapped equal times would lose this message.
    EXPECT_EQ(log.Count("move of touch 0, which is not down"), 1) << "same-time entries keep their written order";
    EXPECT_TRUE(script.Finished());
}

TEST(InputScript, AQuitEntryAsksTheRunnerToStopInItsFrame) {
    Runtime rt;
    InputScript script;
    ASSERT_TRUE(script.Load("0.2 quit\n", "drive"));
    // 0.1 s does not reach the entry at 0.2 s, but the second step does. The request is there as
    // soon as Advance returns, without a tick.
    script.Advance(Input::State(), 0.1f);
    EXPECT_FALSE(rt.QuitRequested());
    script.Advance(Input::State(), 0.1f);
    EXPECT_TRUE(rt.QuitRequested());
}

struct BadLine {
    const char* line;
    const char* message;
};

class BadScript : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScript, IsRefusedWithTheLineAndWhatWasExpected) {
    Runtime rt;
    InputScript script;
    ASSERT_TRUE(script.Load("0 key down A\n", "drive"));
    LogCapture log;
    EXPECT_FALSE(script.Load(std::string("0 key down W\n") + GetParam().line + "\n", "drive"));
    EXPECT_EQ(log.Count(std::string("input script 'drive' line 2: ") + GetParam().message), 1)
        << (log.Lines().empty() ? "" : log.Lines().front().text);
    EXPECT_EQ(script.EntryCount(), 1u) << "the script stays as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadScript,
    ::testing::Values(BadLine{"soon key down W", "expected a time in seconds, found 'soon'"},
                      BadLine{"-1 key down W", "expected a time of 0 seconds or more, found '-1'"},
                      BadLine{"1 jump", "expected key, mouse, touch, axis, accel, call or quit, found 'jump'"},
                      BadLine{"1 key press W", "expected down or up, found 'press'"},
                      BadLine{"1 key down Jump", "expected a key name such as W, Space or LeftArrow, found 'Jump'"},
                      BadLine{"1 touch begin 0 10", "expected a y position at the end of the line"},
                      BadLine{"1 mouse down left", "expected a button number, found 'left'"},
                      BadLine{"1 accel 0 1 0 9", "unexpected '9' at the end of the entry"},
                      BadLine{"nan key down W", "expected a time in seconds, found 'nan'"},
                      BadLine{"inf key down W", "expected a time in seconds, found 'inf'"},
                      BadLine{"1 axis Vertical -inf", "expected an axis value, found '-inf'"},
                      BadLine{"1 mouse move NaN 2", "expected an x position, found 'NaN'"},
                      BadLine{"1 mouse down 2.7", "expected a button number, found '2.7'"},
                      BadLine{"1 axis Vertical 1e39", "expected an axis value, found '1e39'"}));

}  // namespace
}  // namespace ak::test
