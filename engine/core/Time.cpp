/*
 * Answers time queries from the TimeState that the runtime publishes through state_, so they need
 * a live runtime. The delta and elapsed getters switch to fixed-step values while inFixedStep is
 * set.
 */
#include "engine/core/Time.h"

#include <cassert>

namespace ak {
namespace {

TimeState& State(TimeState* s) {
    assert(s && "Time used with no runtime alive");
    return *s;
}

}  // namespace

float Time::DeltaTime() {
    const TimeState& s = State(state_);
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::UnscaledDeltaTime() { return State(state_).unscaledDeltaTime; }
// Float precision falls as time grows; WaitForSeconds reads the double version instead.
float Time::ElapsedTime() { return static_cast<float>(ElapsedTimeDouble()); }
double Time::ElapsedTimeDouble() {
    const TimeState& s = State(state_);
    return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::UnscaledTime() { return static_cast<float>(State(state_).unscaledTime); }
float Time::FixedDeltaTime() { return State(state_).fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // A step of 0 would keep the fixed-step loop in Tick from ending, so it is ignored, as are
    // negatives and NaN.
    if (seconds > 0.0f) State(state_).fixedDeltaTime = seconds;
}
float Time::FixedTime() { return static_cast<float>(State(state_).fixedTime); }
float Time::TimeScale() { return State(state_).timeScale; }
// Negative scales become 0, so scaled time can stop but not run backwards.
void Time::SetTimeScale(float scale) { State(state_).timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::MaximumDeltaTime() { return State(state_).maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
    if (seconds > 0.0f) State(state_).maximumDeltaTime = seconds;
}
std::int64_t Time::FrameCount() { return State(state_).frameCount; }
bool Time::InFixedStep() { return State(state_).inFixedStep; }

}  // namespace ak
