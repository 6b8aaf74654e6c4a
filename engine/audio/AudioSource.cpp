/*
 * Keeps the playback state of one sound source for a backend to read; it produces no sound itself.
 * Enabling registers the source with AudioSources and may start it, Update moves the clock and
 * ends or wraps the clip, and disabling stops and unregisters it.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace ak {

void AudioSource::Describe(TypeInfo<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
     .Field("volume", &AudioSource::volume_)
     .Field("loop", &AudioSource::loop)
     .Field("playOnAwake", &AudioSource::playOnAwake)
     .Field("spatialBlend", &AudioSource::spatialBlend)
     .Operation("Play", &AudioSource::Play)
     .Operation("Stop", &AudioSource::Stop);
}

// Clamped on read as well: the scene loader writes the field directly.
float AudioSource::volume() const { return Mathf::Clamp01(volume_); }

void AudioSource::SetVolume(float value) { volume_ = Mathf::Clamp01(value); }

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '", gameObject().name(), "': cannot play while disabled or inactive");
        return;
    }
    if (clip.empty()) {
        Log::Warning("AudioSource on '", gameObject().name(), "': nothing to play, no clip is set");
        return;
    }
    playing_ = true;
    time_ = 0.0f;
    // Tells a restart from continued playback, since playing_ stays true when Play is called
    // twice.
    ++playCount_;
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0.0f;
}

void AudioSource::OnEnable() {
    AudioSources::Current().Add(*this);
    // The clip test keeps a source without a clip from logging a warning each time it is enabled.
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioSources::Current().Remove(*this);
}

void AudioSource::Update() {
    if (!playing_) return;
    time_ += Time::UnscaledDeltaTime();
    const std::optional<float> length = AudioSources::Current().ClipLength(clip);
    // Without a known length the clock just keeps running, for one-shot clips too.
    if (!length || time_ < *length) return;
    if (!loop) {
        Stop();
        return;
    }
    // Keeps the overshoot: 2.3 seconds into a 2 second clip becomes 0.3. A zero length is kept
    // away from fmod, which would give NaN.
    time_ = *length > 0.0f ? std::fmod(time_, *length) : 0.0f;
}

}  // namespace ak
