#pragma once
// The audio toolkit: plays named items, stops items and categories, mutes everything.
// One is installed at a time (the app or a test makes it); the game calls the static
// operations, which do nothing when none is installed. Voices end by themselves when their
// length has passed (in unscaled time: sound does not slow down with the game's time scale).

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "packages/audio/AudioBackend.h"
#include "packages/audio/AudioLibrary.h"

namespace ak {

class AudioToolkit {
public:
    // Needs a live runtime: it updates its voices once a frame.
    AudioToolkit(AudioLibrary library, std::unique_ptr<AudioBackend> backend);
    ~AudioToolkit();
    AudioToolkit(const AudioToolkit&) = delete;
    AudioToolkit& operator=(const AudioToolkit&) = delete;

    static AudioToolkit* Current() { return current_; }

    // The game's operations.
    static void Play(std::string_view item);
    static void Play(std::string_view item, float volume, float delay = 0.0f, float startTime = 0.0f);
    static void PlayAttached(std::string_view item, GameObject& node);
    static void Stop(std::string_view item);
    static void StopCategory(std::string_view category, float fadeOut = 0.0f);
    static void MuteAll(bool muted);

    bool IsMuted() const { return muted_; }
    const std::vector<Voice>& Playing() const { return voices_; }
    bool IsPlaying(std::string_view item) const;
    AudioBackend& Backend() { return *backend_; }

private:
    void Start(std::string_view item, float volume, GameObject* node, float delay, float startTime);
    void StopWhere(bool (*match)(const Voice&, std::string_view), std::string_view key);
    void Update();

    AudioLibrary library_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    std::unordered_set<std::string> reportedUnknown_;
    std::uint64_t nextVoice_ = 1;
    bool muted_ = false;
    int hook_ = 0;
    static inline AudioToolkit* current_ = nullptr;
};

}  // namespace ak
