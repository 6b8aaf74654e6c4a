/*
 * Maps toolkit voices to mixer channels by writing the voice's id into owner_ at the channel's
 * index. Started plays a voice at once or parks a copy in pending_, which Update empties as start
 * times pass. Stopped, Moved and Muted then find the channels by scanning the arrays. An entry
 * outlives a clip that ends by itself, until the channel is reused or the voice is stopped.
 */
#include "app/audio/MixerAudioBackend.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "app/audio/EngineHum.h"
#include "app/audio/SoundBank.h"
#include "engine/core/Time.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace ak {
namespace {

// Distance at which a positioned voice has faded out.
constexpr float HEARING_RANGE = 150.0f;

}  // namespace

int MixerAudioBackend::MixVolume(float volume) const {
    return muted_ ? 0 : static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

void MixerAudioBackend::Started(const Voice& voice) {
    if (voice.startedAt > Time::UnscaledTime()) {
        pending_.push_back(voice);
        return;
    }
    Play(voice);
}

void MixerAudioBackend::Play(const Voice& voice) {
    Mix_Chunk* chunk = bank_.Get(voice.clip);
    if (!chunk) return;
    // Channel -1 takes the first free unreserved channel; when none is free the call returns -1
    // and the voice goes unheard.
    const int channel = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
    if (channel < 0 || channel >= MixerDevice::VOICES) return;
    owner_[static_cast<std::size_t>(channel)] = voice.id;
    volume_[static_cast<std::size_t>(channel)] = voice.volume;
    Mix_Volume(channel, MixVolume(voice.volume));
    Place(channel, voice);
}

void MixerAudioBackend::Stopped(const Voice& voice) {
    // A voice stopped during its delay must leave the queue too, or Update would still start it.
    std::erase_if(pending_, [&](const Voice& v) { return v.id == voice.id; });
    for (std::size_t c = 0; c < owner_.size(); ++c) {
        if (owner_[c] != voice.id) continue;
        if (Mix_Playing(static_cast<int>(c))) Mix_HaltChannel(static_cast<int>(c));
        owner_[c] = 0;
    }
}

void MixerAudioBackend::Muted(bool muted) {
    muted_ = muted;
    hum_.SetMuted(muted);
    // Playback goes on at volume 0, so unmuting resumes mid-clip from the stored volumes. Source
    // channels hold 0 here and get theirs from SourcePlayer::Update.
    for (std::size_t c = 0; c < owner_.size(); ++c) Mix_Volume(static_cast<int>(c), MixVolume(volume_[c]));
}

void MixerAudioBackend::Moved(const Voice& voice) {
    for (std::size_t c = 0; c < owner_.size(); ++c) {
        if (owner_[c] == voice.id) Place(static_cast<int>(c), voice);
    }
}

void MixerAudioBackend::Update(double now) {
    std::vector<Voice> due;
    std::erase_if(pending_, [&](const Voice& v) {
        if (v.startedAt > now) return false;
        due.push_back(v);
        return true;
    });
    for (const Voice& v : due) Play(v);
}

void MixerAudioBackend::Place(int channel, const Voice& voice) const {
    const Camera* listener = Camera::main();
    if (!voice.positioned || !listener) {
        Mix_SetPosition(channel, 0, 0);
        return;
    }
    const Vector3 local = listener->transform().InverseTransformPoint(voice.position);
    const float distance = glm::length(local);
    // Mixer angles: 0 ahead, 90 to the right.
    const auto angle = static_cast<Sint16>(std::lround(glm::degrees(std::atan2(local.x, local.z))));
    // At 75 units this gives 0.5 * 250 = 125; from 150 on it stays at 250, within Uint8.
    const auto far = static_cast<Uint8>(std::clamp(distance / HEARING_RANGE, 0.0f, 1.0f) * 250.0f);
    // Moves atan2's negative left side into 0..359: -90 becomes 270.
    Mix_SetPosition(channel, static_cast<Sint16>((angle + 360) % 360), far);
}

}  // namespace ak
