#pragma once
// Time as the game sees it. The host pushes frame time in through Runtime::Tick; nothing here
// reads a clock. Inside FixedUpdate and physics callbacks, DeltaTime is the fixed step and
// ElapsedTime the fixed-step time.

#include <cstdint>

namespace ak {

struct TimeState {
    double time = 0.0;           // scaled seconds since start
    double fixedTime = 0.0;      // scaled seconds of completed fixed steps
    double unscaledTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float ElapsedTime();
    static double ElapsedTimeDouble();
    static float UnscaledTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float FixedTime();
    static float TimeScale();
    // 0 pauses scaled time: fixed steps, delayed calls and timed waits stop.
    static void SetTimeScale(float scale);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static std::int64_t FrameCount();
    static bool InFixedStep();

private:
    friend class Runtime;
    static inline TimeState* state_ = nullptr;
};

}  // namespace ak
