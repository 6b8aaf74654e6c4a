#pragma once
// Plays the runtime's own audio sources (AudioSource components, besides the toolkit's items)
// on mixer channels: a source that (re)starts gets its clip, one that stops or goes is halted.

#include <cstdint>
#include <unordered_map>

#include "engine/core/ObjectId.h"

namespace ak {

class MixerAudioBackend;
class SoundBank;

class SourcePlayer {
public:
    SourcePlayer(SoundBank& bank, const MixerAudioBackend& mix) : bank_(bank), mix_(mix) {}
    // Once a frame.
    void Update();

private:
    struct Playing {
        int channel = -1;
        std::uint64_t playCount = 0;
        bool seen = false;
    };
    struct IdHash {
        std::size_t operator()(const ObjectId& id) const { return (std::size_t{id.generation} << 32) ^ id.index; }
    };

    SoundBank& bank_;
    const MixerAudioBackend& mix_;
    std::unordered_map<ObjectId, Playing, IdHash> playing_;
};

}  // namespace ak
