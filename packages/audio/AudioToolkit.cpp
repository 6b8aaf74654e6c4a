/*
 * Keeps the list of playing voices and tells the backend what changes. The static calls go to the
 * one installed toolkit and do nothing when there is none. Start looks an item up, builds a voice
 * and adds it; StopWhere removes voices on request, and Update, hooked in before each draw,
 * removes those that have ended and follows moving nodes.
 */
#include "packages/audio/AudioToolkit.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace ak {

AudioToolkit::AudioToolkit(AudioLibrary library, std::unique_ptr<AudioBackend> backend)
    : library_(std::move(library)), backend_(std::move(backend)) {
    assert(!current_ && "only one audio toolkit may be installed at a time");
    current_ = this;
    hook_ = Runtime::Current().AddHook(FrameStage::BeforeDraw, [this] { Update(); });
}

AudioToolkit::~AudioToolkit() {
    // The hook captures this object, so it must go before the object does; the runtime may already
    // be gone.
    if (Runtime* rt = Runtime::TryCurrent()) rt->RemoveHook(hook_);
    current_ = nullptr;
}

void AudioToolkit::Play(std::string_view item) { Play(item, 1.0f); }

void AudioToolkit::Play(std::string_view item, float volume, float delay, float startTime) {
    if (current_) current_->Start(item, volume, nullptr, delay, startTime);
}

void AudioToolkit::PlayAttached(std::string_view item, GameObject& node) {
    if (current_) current_->Start(item, 1.0f, &node, 0.0f, 0.0f);
}

void AudioToolkit::Stop(std::string_view item) {
    // The lambda captures nothing, so it converts to the plain function pointer StopWhere takes;
    // the name travels as the key.
    if (current_) current_->StopWhere([](const Voice& v, std::string_view key) { return v.item == key; }, item);
}

void AudioToolkit::StopCategory(std::string_view category, float fadeOut) {
    (void)fadeOut;  // the game only ever stops at once
    if (current_) {
        current_->StopWhere([](const Voice& v, std::string_view key) { return v.category == key; }, category);
    }
}

void AudioToolkit::MuteAll(bool muted) {
    // The backend hears of changes only, not of repeated calls with the same value.
    if (!current_ || current_->muted_ == muted) return;
    current_->muted_ = muted;
    current_->backend_->Muted(muted);
}

bool AudioToolkit::IsPlaying(std::string_view item) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.item == item; });
}

void AudioToolkit::Start(std::string_view name, float volume, GameObject* node, float delay, float startTime) {
    const AudioItem* item = library_.Find(name);
    if (!item) {
        // The insert succeeds once per name, so a sound requested every frame logs a single
        // warning.
        if (reportedUnknown_.insert(std::string(name)).second) Log::Warning("audio: no item named '", name, "'");
        return;
    }
    Voice v;
    v.id = nextVoice_++;
    v.item = item->name;
    // The upper bound is exclusive, so the pick is a valid index; a single clip draws no random
    // number.
    const int pick = item->clips.size() > 1 ? Random::Range(0, static_cast<int>(item->clips.size())) : 0;
    v.clip = item->clips[static_cast<std::size_t>(pick)];
    v.category = item->category;
    v.volume = item->volume * volume;
    v.loop = item->loop;
    v.startedAt = Time::UnscaledTime() + delay;
    // Starting part-way shortens the play: at time 10 with delay 2, length 1.2 and startTime 0.5,
    // it runs from 12 to 12.7. A startTime past the length gives zero, not a negative span.
    v.endsAt = v.startedAt + std::max(0.0f, item->length - startTime);
    if (node) {
        v.positioned = true;
        v.attachedTo = node;
        v.position = node->transform().position();
    }
    // Told at once even when delayed; startedAt carries the later time. It must precede the move
    // below, which empties v.
    backend_->Started(v);
    voices_.push_back(std::move(v));
}

void AudioToolkit::StopWhere(bool (*match)(const Voice&, std::string_view), std::string_view key) {
    std::vector<Voice> stopped;
    std::erase_if(voices_, [&](const Voice& v) {
        if (!match(v, key)) return false;
        stopped.push_back(v);
        return true;
    });
    // Reported after the removal, so the list no longer holds these voices when the backend hears
    // of them.
    for (const Voice& v : stopped) backend_->Stopped(v);
}

void AudioToolkit::Update() {
    const double now = Time::UnscaledTime();
    std::vector<Voice> ended;
    std::erase_if(voices_, [&](const Voice& v) {
        // A sound on a node that is gone stops with it.
        const bool orphaned = v.positioned && !v.attachedTo.Get();
        // Loops have no end time and stop here only when their node is gone.
        if (!orphaned && (v.loop || now < v.endsAt)) return false;
        ended.push_back(v);
        return true;
    });
    for (const Voice& v : ended) backend_->Stopped(v);
    for (Voice& v : voices_) {
        const GameObject* node = v.positioned ? v.attachedTo.Get() : nullptr;
        if (!node) continue;
        const Vector3 p = node->transform().position();
        // A node that stayed put causes no Moved call.
        if (p == v.position) continue;
        v.position = p;
        backend_->Moved(v);
    }
}

}  // namespace ak
