/*
 * Fills SDL2_mixer's music hook with a harmonic tone for as long as the object lives. Set turns
 * engine state into a target frequency and level, held in atomics. Fill runs on the audio thread,
 * reads those targets once per buffer and moves its own copies towards them sample by sample.
 */
#include "app/audio/EngineHum.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/audio/MixerDevice.h"

namespace ak {

EngineHum::EngineHum() { Mix_HookMusic(&EngineHum::Fill, this); }

EngineHum::~EngineHum() { Mix_HookMusic(nullptr, nullptr); }

void EngineHum::Set(float rpm, float throttle, bool running) {
    frequency_ = FrequencyOf(std::max(rpm, 1.0f));
    // Ranges from 0.12 at idle to 0.30 at full throttle. The harmonics add up to at most 2.15, so
    // Fill peaks below 0.30 * 2.15 * 0.5 = 0.32.
    level_ = running ? 0.12f + 0.18f * std::clamp(throttle, 0.0f, 1.0f) : 0.0f;
}

void EngineHum::Fill(void* self, unsigned char* stream, int bytes) {
    static_cast<EngineHum*>(self)->Fill(reinterpret_cast<short*>(stream),
                                        bytes / static_cast<int>(sizeof(short) * MixerDevice::CHANNELS));
}

void EngineHum::Fill(short* out, int frames) {
    constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
    const float targetF = frequency_, targetL = muted_ ? 0.0f : level_.load();
    for (int i = 0; i < frames; ++i) {
        // Glide over about 50 ms, so gear changes sweep instead of clicking.
        currentFrequency_ += (targetF - currentFrequency_) * 0.0005f;
        currentLevel_ += (targetL - currentLevel_) * 0.0005f;
        // Four turns are whole cycles for every partial, even the half-frequency one that needs
        // two, so wrapping makes no click.
        phase_ = std::fmod(phase_ + TAU * currentFrequency_ / MixerDevice::RATE, TAU * 4.0f);
        const float v = std::sin(phase_) + 0.6f * std::sin(2.0f * phase_) + 0.35f * std::sin(3.0f * phase_) +
                        0.2f * std::sin(0.5f * phase_);
        const auto s = static_cast<short>(std::clamp(v * currentLevel_ * 0.5f, -1.0f, 1.0f) * 32000.0f);
        for (int c = 0; c < MixerDevice::CHANNELS; ++c) out[i * MixerDevice::CHANNELS + c] = s;
    }
}

}  // namespace ak
