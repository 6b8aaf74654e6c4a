#pragma once
// The audio sources of one runtime, as a sound backend reads them: every enabled AudioSource,
// in the order they were enabled, and the lengths of the clips the backend knows. A source
// whose clip has no known length plays until it is stopped.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace ak {

class AudioSource;

class AudioSources {
public:
    // The current runtime's.
    static AudioSources& Current();

    const std::vector<Ref<AudioSource>>& Enabled() const { return enabled_; }
    void SetClipLength(const std::string& clip, float seconds) { lengths_[clip] = seconds; }
    std::optional<float> ClipLength(const std::string& clip) const;

private:
    friend class AudioSource;
    void Add(AudioSource& source);
    void Remove(const AudioSource& source);

    std::vector<Ref<AudioSource>> enabled_;
    std::unordered_map<std::string, float> lengths_;
};

}  // namespace ak
