#pragma once
// The audio toolkit's backend on SDL2_mixer: each voice plays its synthesised clip on a mixer
// channel (looping if the item loops) at the voice's volume, after its delay; voices attached
// to a node are panned and attenuated from the main camera. Mute silences every channel and
// the engine hum; voices keep running underneath, as the toolkit expects.

#include <array>
#include <cstdint>
#include <vector>

#include "app/audio/MixerDevice.h"
#include "packages/audio/AudioBackend.h"

namespace ak {

class EngineHum;
class SoundBank;

class MixerAudioBackend : public AudioBackend {
public:
    MixerAudioBackend(SoundBank& bank, EngineHum& hum) : bank_(bank), hum_(hum) {}

    void Started(const Voice& voice) override;
    void Stopped(const Voice& voice) override;
    void Muted(bool muted) override;
    void Moved(const Voice& voice) override;
    // Starts the delayed voices that are due; once a frame.
    void Update(double now);

    bool muted() const { return muted_; }
    // Mixer volume (0..128) for a 0..1 volume, 0 while muted.
    int MixVolume(float volume) const;

private:
    void Play(const Voice& voice);
    void Place(int channel, const Voice& voice) const;

    SoundBank& bank_;
    EngineHum& hum_;
    std::vector<Voice> pending_;
    std::array<std::uint64_t, MixerDevice::VOICES> owner_{};
    std::array<float, MixerDevice::VOICES> volume_{};
    bool muted_ = false;
};

}  // namespace ak
