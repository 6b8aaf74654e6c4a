/*
 * Schedules operations by name on a component and checks in which frames they fire, through long
 * frames, cancelling, disabling, destruction and a slowed clock. AddCaller sets the delay and
 * rate, the component's Start does the scheduling in the first tick, and each Fire records its
 * frame number. Nothing of that schedule exists before the first tick.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace ak::test {
namespace {

class Caller : public Component {
public:
    float delay = 0.0f;
    float rate = 0.0f;  // 0: a single call
    std::vector<std::int64_t> fired;
    int others = 0;

    static void Describe(TypeInfo<Caller>& t) {
        // Invoke and InvokeRepeating are given a string, so a method must be registered here under
        // that name to be scheduled.
        t.Operation("Fire", &Caller::Fire).Operation("Other", &Caller::Other);
    }
    void Fire() { fired.push_back(Time::FrameCount()); }
    void Other() { ++others; }

protected:
    void Start() override {
        if (rate > 0.0f) {
            InvokeRepeating("Fire", delay, rate);
        } else {
            Invoke("Fire", delay);
        }
    }
};

Caller& AddCaller(float delay, float rate = 0.0f) {
    GameObject& o = GameObject::Create("caller");
    // Creation callbacks wait while the object is inactive, so the component has its delay and
    // rate before any of them runs.
    o.SetActive(false);
    auto& c = o.AddComponent<Caller>();
    c.delay = delay;
    c.rate = rate;
    o.SetActive(true);
    return c;
}

void RunFrames(Runtime& rt, int frames, float dt = 0.02f) {
    for (int i = 0; i < frames; ++i) rt.Tick(dt);
}

struct DelayCase {
    float delay;
    std::int64_t frame;  // the frame it fires in; scheduled from Start in frame 1
};

class DelayedCallDelays : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayedCallDelays, FireInTheExpectedFrame) {
    Runtime rt;
    Caller& c = AddCaller(GetParam().delay);
    RunFrames(rt, 100);
    // The run goes well past the latest expected frame, 76, so comparing the whole list also shows
    // that the call fires just once.
    EXPECT_EQ(c.fired, std::vector<std::int64_t>{GetParam().frame});
}

// The last case counts from Start: 1.5 s is 75 steps of 0.02 s, and frame 1 + 75 = 76.
INSTANTIATE_TEST_SUITE_P(Runtime, DelayedCallDelays,
                         ::testing::Values(DelayCase{0.0f, 1},      // the same frame
                                           DelayCase{0.02f, 2},     // one fixed step later
                                           DelayCase{1.5f, 76}),    // 1.5 s at 50 frames a second
                         [](const auto& info) { return "Frame" + std::to_string(info.param.frame); });

TEST(DelayedCalls, RepeatEveryRateWithoutDrift) {
    Runtime rt;
    Caller& c = AddCaller(1.0f, 1.0f);
    RunFrames(rt, 275);  // 5.5 s
    // 1 s is 50 frames, so the first call falls in frame 51 and the sixth would fall in 301, after
    // the run ends. Any error that built up would shift the later frames.
    EXPECT_EQ(c.fired, (std::vector<std::int64_t>{51, 101, 151, 201, 251}));
}

TEST(DelayedCalls, ALongFrameCatchesUpTheMissedRepeats) {
    Runtime rt;
    Caller& c = AddCaller(0.1f, 0.1f);
    rt.Tick(0.02f);
    // Calls fall due 0.1, 0.2 and 0.3 s after Start, all within this one frame.
    rt.Tick(0.3f);
    EXPECT_EQ(c.fired.size(), 3u);
}

TEST(DelayedCalls, CancelByNameAndAll) {
    Runtime rt;
    Caller& c = AddCaller(0.1f, 0.1f);
    c.InvokeRepeating("Other", 0.1f, 0.1f);
    RunFrames(rt, 10);
    const auto firedBefore = c.fired.size();
    c.CancelInvoke("Fire");
    EXPECT_FALSE(c.IsInvoking("Fire"));
    EXPECT_TRUE(c.IsInvoking("Other"));
    RunFrames(rt, 10);
    EXPECT_EQ(c.fired.size(), firedBefore);
    EXPECT_GT(c.others, 1);

    c.CancelInvoke();
    EXPECT_FALSE(c.IsInvoking());
    const int othersBefore = c.others;
    RunFrames(rt, 10);
    EXPECT_EQ(c.others, othersBefore);
}

TEST(DelayedCalls, KeepFiringWhileDisabledAndInactive) {
    Runtime rt;
    Caller& c = AddCaller(0.5f);
    // Start has to run before the disabling below, since a disabled component is not started and
    // would schedule nothing.
    rt.Tick(0.02f);
    c.SetEnabled(false);
    c.gameObject().SetActive(false);
    RunFrames(rt, 30);
    EXPECT_EQ(c.fired.size(), 1u);
}

TEST(DelayedCalls, NeverAfterDestruction) {
    Runtime rt;
    Caller& c = AddCaller(0.5f, 0.1f);
    // The handle is what can be asked after the destruction; the reference c must not be used once
    // the object is gone.
    const Ref<Caller> ref(c);
    RunFrames(rt, 30);
    ASSERT_FALSE(c.fired.empty());
    Destroy(c.gameObject());
    RunFrames(rt, 100);
    EXPECT_EQ(ref.Get(), nullptr);
    // The pending entry itself has to go, not merely stay silent.
    EXPECT_EQ(rt.delayedCalls().Count(), 0u);
}

TEST(DelayedCalls, ATimeScaleOfOneHundredthSlowsThemAHundredfold) {
    Runtime rt;
    Time::SetTimeScale(0.01f);
    Caller& c = AddCaller(1.0f);
    RunFrames(rt, 990, 0.1f);  // 99 s of real time: 0.99 s of game time
    EXPECT_TRUE(c.fired.empty());
    // Another 2 s of real time brings game time to 1.01 s, just past the delay of 1 s.
    RunFrames(rt, 20, 0.1f);
    EXPECT_EQ(c.fired.size(), 1u);
}

}  // namespace
}  // namespace ak::test
