/*
 * Wires the sound parts together and drives them each frame. Update starts due voices, then syncs
 * audio sources, then feeds the hum from the player's bus, looking the bus up again whenever the
 * reference is empty.
 */
#include "app/audio/SoundSystem.h"

#include "app/audio/MixerAudioBackend.h"
#include "app/controls/PlayerBus.h"
#include "engine/core/Time.h"
#include "packages/vehicle/VehicleController.h"

namespace ak {

SoundSystem::SoundSystem() {
    AudioLibrary library = AudioLibrary::LoadDefault().value_or(AudioLibrary{});
    if (device_.open()) bank_.Preload(library);
    auto backend = std::make_unique<MixerAudioBackend>(bank_, hum_);
    backend_ = backend.get();
    toolkit_ = std::make_unique<AudioToolkit>(std::move(library), std::move(backend));
    sources_ = std::make_unique<SourcePlayer>(bank_, *backend_);
}

// Members go in reverse order: players first, then the hum's hook, the chunks, and the device
// last.
SoundSystem::~SoundSystem() = default;

void SoundSystem::Update() {
    backend_->Update(Time::UnscaledTime());
    sources_->Update();
    if (!bus_.Get()) bus_ = PlayerBus::Find();
    const VehicleController* bus = bus_.Get();
    const bool paused = Time::TimeScale() == 0.0f;
    if (bus) hum_.Set(bus->engineRPM(), bus->gasInput, bus->engineRunning() && !paused);
    else hum_.Set(0.0f, 0.0f, false);
}

}  // namespace ak
