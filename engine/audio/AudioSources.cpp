/*
 * Keeps the runtime's list of enabled sources, which AudioSource updates as it is enabled and
 * disabled, and looks up clip lengths.
 */
#include "engine/audio/AudioSources.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"

namespace ak {

AudioSources& AudioSources::Current() { return Runtime::Current().Module<AudioSources>(); }

std::optional<float> AudioSources::ClipLength(const std::string& clip) const {
    const auto it = lengths_.find(clip);
    // Unknown differs from zero: a zero length would end a one-shot clip at its next update.
    if (it == lengths_.end()) return std::nullopt;
    return it->second;
}

void AudioSources::Add(AudioSource& source) { enabled_.push_back(Ref<AudioSource>(source)); }

void AudioSources::Remove(const AudioSource& source) {
    std::erase_if(enabled_, [&](const Ref<AudioSource>& r) { return r.Id() == source.Id(); });
}

}  // namespace ak
