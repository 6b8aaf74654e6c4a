#pragma once
// A sound source on a scene object, as the game sets it and a sound backend plays it: a clip
// by name, a volume within 0..1, looping, and whether it is playing. A source plays only while
// it is enabled on an active object: disabling it stops it. With playOnAwake it starts
// whenever it is enabled. Playback time runs in unscaled time (the game's time scale does not
// slow sound down); a one-shot clip ends after its length when AudioSources knows it.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;
    bool playOnAwake = true;
    // 0: heard the same everywhere; 1: heard from the object's position.
    float spatialBlend = 0.0f;

    static void Describe(TypeInfo<AudioSource>& t);

    float volume() const;
    void SetVolume(float value);
    // From the start of the clip, also when it was already playing. A disabled source or one
    // without a clip writes a log line and stays silent.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float time() const { return time_; }
    // Counts the calls of Play that started the clip, so a backend notices a restart.
    std::uint64_t playCount() const { return playCount_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float volume_ = 1.0f;
    bool playing_ = false;
    float time_ = 0.0f;
    std::uint64_t playCount_ = 0;
};

}  // namespace ak
