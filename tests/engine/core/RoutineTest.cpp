/*
 * Checks when a suspended routine resumes and what stops it. The host component's coroutines write
 * a step and the frame number into a trace, and its LateUpdate writes there too, which shows the
 * order inside a frame. The fixture ticks the runtime by 0.02 s a frame, and the tests compare the
 * trace, usually with the LateUpdate entries filtered out. Starting a routine runs it at once up
 * to its first wait, so "begin" carries the frame of the start.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace ak::test {
namespace {

// A routine host whose routines write "<step>@<frame>" into `trace`.
class Host : public Component {
public:
    std::vector<std::string> trace;
    bool flag = false;

    void Mark(const std::string& step) { trace.push_back(step + "@" + std::to_string(Time::FrameCount())); }

    Routine Seconds() {
        Mark("begin");
        co_await WaitForSeconds(0.1f);
        Mark("after");
    }
    Routine Frames() {
        Mark("begin");
        co_await NextFrame();
        Mark("next");
        co_await NextFrame();
        Mark("next");
    }
    Routine EndOfFrame() {
        Mark("begin");
        co_await WaitForEndOfFrame();
        Mark("end");
    }
    Routine Until() {
        // The condition reads the flag through `this`, so the host has to be alive whenever the
        // condition is evaluated.
        co_await WaitUntil([this] { return flag; });
        Mark("flag");
    }
    // Taking the pointer by value puts a copy in the coroutine frame, which keeps the operation
    // alive while the routine is suspended.
    Routine Operation(std::shared_ptr<AsyncOperation> op) {
        co_await op;
        Mark("done");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            Mark("tick");
        }
    }
    Routine Parent() {
        Mark("parent");
        co_await StartRoutine(Seconds());
        Mark("parent-after");
    }

protected:
    void LateUpdate() override { Mark("late"); }
};

class ManualOperation : public AsyncOperation {
public:
    bool done = false;
    bool IsDone() const override { return done; }
};

struct RoutineFixture : ::testing::Test {
    Runtime rt;
    // Members are initialised in declaration order, so the runtime above exists before the host is
    // created.
    Host& host = GameObject::Create("host").AddComponent<Host>();

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Tick(0.02f);
    }
    std::vector<std::string> Without(const std::string& step) const {
        std::vector<std::string> out;
        for (const auto& s : host.trace) {
            // rfind with position 0 matches only at the start of the string, so this drops entries
            // that begin with the step, such as "late@3".
            if (s.rfind(step, 0) != 0) out.push_back(s);
        }
        return out;
    }
};

TEST_F(RoutineFixture, WaitForSecondsResumesInTheFrameTheTimeIsReached) {
    Frames(1);
    host.StartRoutine(host.Seconds());
    Frames(6);
    // The routine starts in frame 1, at 0.02 s. Waiting 0.1 s takes five more ticks of 0.02 s,
    // which is frame 6; the sixth tick shows that it does not resume again.
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"begin@1", "after@6"}));
}

TEST_F(RoutineFixture, NextFrameResumesOnceAFrame) {
    host.StartRoutine(host.Frames());
    Frames(3);
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"begin@0", "next@1", "next@2"}));
}

TEST_F(RoutineFixture, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    Frames(1);
    host.StartRoutine(host.EndOfFrame());
    Frames(1);
    // "late@1" comes from the tick before the start. The routine begins between ticks, still in
    // frame 1, and its second step must follow "late@2".
    EXPECT_EQ(host.trace, (std::vector<std::string>{"late@1", "begin@1", "late@2", "end@2"}));
}

TEST_F(RoutineFixture, WaitUntilResumesOnceTheConditionHolds) {
    host.StartRoutine(host.Until());
    Frames(3);
    // Until writes nothing before its wait, so an empty trace means that it is still waiting.
    EXPECT_TRUE(Without("late").empty());
    host.flag = true;
    Frames(1);
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"flag@4"}));
}

TEST_F(RoutineFixture, AnAwaitedOperationResumesAfterItIsDone) {
    auto op = std::make_shared<ManualOperation>();
    host.StartRoutine(host.Operation(op));
    Frames(2);
    EXPECT_TRUE(Without("late").empty());
    op->done = true;
    Frames(1);
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"done@3"}));
}

TEST_F(RoutineFixture, StoppedByDeactivationButNotByDisabling) {
    host.StartRoutine(host.Forever());
    Frames(2);
    host.SetEnabled(false);
    Frames(2);
    // Two ticks while enabled and two while disabled give four "tick" entries.
    EXPECT_EQ(Without("late").size(), 4u) << "disabling the component does not stop it";
    host.gameObject().SetActive(false);
    // Checked without a tick in between: deactivation removes the routine at once.
    EXPECT_EQ(rt.routines().Count(), 0u);
    host.gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(Without("late").size(), 4u) << "reactivation does not bring it back";
}

TEST_F(RoutineFixture, StoppedByHandleAndByDestruction) {
    const RoutineHandle a = host.StartRoutine(host.Forever());
    // The returned handle is dropped, yet the routine goes on running, as the count of 1 after
    // stopping the other one shows.
    host.StartRoutine(host.Forever());
    Frames(1);
    host.StopRoutine(a);
    EXPECT_FALSE(rt.routines().IsRunning(a));
    EXPECT_EQ(rt.routines().Count(), 1u);
    Destroy(host.gameObject());
    // Gives the destruction a frame to be carried out before the count is read.
    Frames(1);
    EXPECT_EQ(rt.routines().Count(), 0u);
}

TEST_F(RoutineFixture, ARoutineAwaitingAnotherResumesWhenItEnds) {
    Frames(1);
    host.StartRoutine(host.Parent());
    Frames(6);
    // The inner routine starts at once, in frame 1, and the outer one resumes in the very frame
    // the inner one ends, with no extra frame between them.
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"parent@1", "begin@1", "after@6", "parent-after@6"}));
}

TEST_F(RoutineFixture, CannotStartOnAnInactiveObject) {
    host.gameObject().SetActive(false);
    EXPECT_TRUE(host.StartRoutine(host.Forever()).IsNull());
    EXPECT_EQ(rt.routines().Count(), 0u);
}

}  // namespace
}  // namespace ak::test
