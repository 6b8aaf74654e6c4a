/*
 * Logs start, stop and mute calls in one list in call order, and positions in another, so a test
 * can check both sequence and counts.
 */
#pragma once
// Remembers everything the toolkit asked of it, for tests.

#include <string>
#include <vector>

#include "packages/audio/AudioBackend.h"

namespace ak {

class RecordingAudioBackend : public AudioBackend {
public:
    enum class Kind { Start, Stop, Mute, Unmute };
    struct Entry {
        Kind kind;
        Voice voice;         // empty for Mute and Unmute
        float heardVolume;   // 0 while muted
    };

    // Mute state is applied at the moment of the start: volume 0.8 while muted gives heardVolume
    // 0, with 0.8 kept in voice.volume.
    void Started(const Voice& voice) override { entries.push_back({Kind::Start, voice, muted_ ? 0.0f : voice.volume}); }
    void Stopped(const Voice& voice) override { entries.push_back({Kind::Stop, voice, 0.0f}); }
    void Muted(bool muted) override {
        muted_ = muted;
        entries.push_back({muted ? Kind::Mute : Kind::Unmute, {}, 0.0f});
    }
    void Moved(const Voice& voice) override { lastPositions.push_back(voice.position); }

    // An empty item matches each entry of the kind, which Mute and Unmute need.
    int Count(Kind kind, const std::string& item = {}) const {
        int n = 0;
        for (const Entry& e : entries) {
            if (e.kind == kind && (item.empty() || e.voice.item == item)) ++n;
        }
        return n;
    }

    std::vector<Entry> entries;
    std::vector<Vector3> lastPositions;

private:
    bool muted_ = false;
};

}  // namespace ak
