/*
 * Mirrors the enabled audio sources onto the reserved mixer channels by mark and sweep. Each
 * Update clears the seen flags, marks sources that are playing, and halts and forgets the rest. A
 * changed playCount is what tells a restart from continued playback.
 */
#include "app/audio/SourcePlayer.h"

#include <SDL_mixer.h>

#include "app/audio/MixerAudioBackend.h"
#include "app/audio/MixerDevice.h"
#include "app/audio/SoundBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSources.h"

namespace ak {
namespace {

int FreeSourceChannel() {
    for (int c = 0; c < MixerDevice::SOURCE_CHANNELS; ++c) {
        if (!Mix_Playing(c)) return c;
    }
    return -1;
}

}  // namespace

void SourcePlayer::Update() {
    for (auto& [id, p] : playing_) p.seen = false;
    for (const Ref<AudioSource>& ref : AudioSources::Current().Enabled()) {
        const AudioSource* source = ref.Get();
        if (!source || !source->isPlaying() || source->clip.empty()) continue;
        Playing& p = playing_[source->Id()];
        p.seen = true;
        if (p.playCount != source->playCount()) {
            // Halting first frees this source's own channel, so a restart finds one even when all
            // eight are busy.
            if (p.channel >= 0) Mix_HaltChannel(p.channel);
            Mix_Chunk* chunk = bank_.Get(source->clip);
            const int channel = chunk ? FreeSourceChannel() : -1;
            p.channel = channel >= 0 ? Mix_PlayChannel(channel, chunk, source->loop ? -1 : 0) : -1;
            // Recorded even if no channel was free, so the source stays unheard until its next
            // play instead of starting late.
            p.playCount = source->playCount();
        }
        if (p.channel >= 0) Mix_Volume(p.channel, mix_.MixVolume(source->volume()));
    }
    std::erase_if(playing_, [](const auto& entry) {
        if (entry.second.seen) return false;
        if (entry.second.channel >= 0) Mix_HaltChannel(entry.second.channel);
        return true;
    });
}

}  // namespace ak
