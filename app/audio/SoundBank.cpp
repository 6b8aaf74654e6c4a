/*
 * Builds each clip once and keeps it in a map keyed by name. Get looks the name up and calls Make
 * on a miss; Preload and Seconds both go through Get. Map nodes stay put, so chunk pointers handed
 * out remain valid as clips are added.
 */
#include "app/audio/SoundBank.h"

#include "app/audio/ClipSynth.h"
#include "app/audio/MixerDevice.h"
#include "engine/audio/AudioSources.h"
#include "packages/audio/AudioLibrary.h"

namespace ak {

void SoundBank::Preload(const AudioLibrary& library) {
    for (const AudioItem& item : library.Items()) {
        for (const std::string& clip : item.clips) Get(clip);
    }
}

SoundBank::Sound& SoundBank::Make(std::string_view clip) {
    Sound s;
    const std::vector<float> mono = ClipSynth::Make(clip, MixerDevice::RATE);
    s.pcm.reserve(mono.size() * MixerDevice::CHANNELS);
    for (float v : mono) {
        const auto sample = static_cast<Sint16>(v * 32000.0f);
        s.pcm.insert(s.pcm.end(), MixerDevice::CHANNELS, sample);
    }
    s.seconds = static_cast<float>(mono.size()) / MixerDevice::RATE;
    // The chunk borrows the samples without copying them, so pcm must not be resized from here on.
    // Moving s into the map keeps the vector's buffer, and the chunk's pointer with it.
    s.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.pcm.data()),
                                    static_cast<Uint32>(s.pcm.size() * sizeof(Sint16))));
    AudioSources::Current().SetClipLength(std::string(clip), s.seconds);
    return sounds_.emplace(std::string(clip), std::move(s)).first->second;
}

Mix_Chunk* SoundBank::Get(std::string_view clip) {
    auto it = sounds_.find(clip);
    Sound& s = it != sounds_.end() ? it->second : Make(clip);
    return s.chunk.get();
}

float SoundBank::Seconds(std::string_view clip) {
    // Makes sure the entry exists, so the find below cannot miss.
    Get(clip);
    return sounds_.find(clip)->second.seconds;
}

}  // namespace ak
