#pragma once
// The sound device, opened through SDL2_mixer at 44.1 kHz, 16-bit stereo. When no real device
// opens (no sound card, no server), SDL's dummy driver takes over: the game plays in real time
// into nothing, and one log line says so. Closed again when this goes.

namespace ak {

class MixerDevice {
public:
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;
    static constexpr int VOICES = 32;
    // Channels 0..SOURCE_CHANNELS-1 are kept for the runtime's audio sources (SourcePlayer);
    // the toolkit's voices take the others.
    static constexpr int SOURCE_CHANNELS = 8;

    MixerDevice();
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // Open at all (a real device or the dummy one).
    bool open() const { return open_; }
    bool silent() const { return silent_; }

private:
    static bool TryOpen();

    bool open_ = false;
    bool silent_ = false;
};

}  // namespace ak
