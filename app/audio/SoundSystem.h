#pragma once
// Everything the window's game hears: the device (MixerDevice), the synthesised clips, the
// audio toolkit installed on the SDL2_mixer backend, the runtime's audio sources and the
// engine hum of the player's bus. Made after the runtime, updated once a frame.

#include <memory>

#include "app/audio/EngineHum.h"
#include "app/audio/MixerDevice.h"
#include "app/audio/SoundBank.h"
#include "app/audio/SourcePlayer.h"
#include "engine/core/Ref.h"
#include "packages/audio/AudioToolkit.h"

namespace ak {

class MixerAudioBackend;
class VehicleController;

class SoundSystem {
public:
    SoundSystem();
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    void Update();
    bool silent() const { return device_.silent() || !device_.open(); }

private:
    MixerDevice device_;
    SoundBank bank_;
    EngineHum hum_;
    MixerAudioBackend* backend_ = nullptr;  // owned by the toolkit
    std::unique_ptr<AudioToolkit> toolkit_;
    std::unique_ptr<SourcePlayer> sources_;
    Ref<VehicleController> bus_;
};

}  // namespace ak
