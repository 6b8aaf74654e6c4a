#pragma once
// The engine's hum, synthesised continuously on the sound thread (SDL2_mixer's music hook):
// the firing frequency of a six-cylinder four-stroke engine (rpm / 60 × 3) with a few
// harmonics, louder with the throttle, silent while the engine is off or the game is muted.
// The game thread only writes the target values; the sound thread glides to them.

#include <atomic>

namespace ak {

class EngineHum {
public:
    EngineHum();
    ~EngineHum();
    EngineHum(const EngineHum&) = delete;
    EngineHum& operator=(const EngineHum&) = delete;

    void Set(float rpm, float throttle, bool running);
    void SetMuted(bool muted) { muted_ = muted; }
    // The hum's frequency for an engine speed, in Hz.
    static float FrequencyOf(float rpm) { return rpm / 60.0f * 3.0f; }

private:
    static void Fill(void* self, unsigned char* stream, int bytes);
    void Fill(short* out, int frames);

    std::atomic<float> frequency_{35.0f};
    std::atomic<float> level_{0.0f};
    std::atomic<bool> muted_{false};
    // Sound thread only.
    float phase_ = 0.0f;
    float currentFrequency_ = 35.0f;
    float currentLevel_ = 0.0f;
};

}  // namespace ak
