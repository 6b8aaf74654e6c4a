/*
 * Keeps the play position of one named clip at a time. Play looks the name up, stores its length
 * and restarts the playhead, and LateUpdate moves the head on until the clip ends. An empty
 * playing_ is what marks the component as stopped.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace ak {

void Animation::Describe(TypeInfo<Animation>& t) {
    t.Field("clip", &Animation::clip)
     .Field("clips", &Animation::clips)
     .Field("clipLengths", &Animation::clipLengths)
     .Field("loop", &Animation::loop)
     .Operation("Play", static_cast<bool (Animation::*)(const std::string&)>(&Animation::Play))
     .Operation("Stop", &Animation::Stop);
}

float Animation::LengthOf(const std::string& name) const {
    const auto it = std::find(clips.begin(), clips.end(), name);
    const auto index = static_cast<std::size_t>(it - clips.begin());
    // With three clips and two lengths, the third has index 2 and gets 1.0.
    return index < clipLengths.size() ? clipLengths[index] : 1.0f;
}

bool Animation::Play(const std::string& name) {
    if (std::find(clips.begin(), clips.end(), name) == clips.end()) {
        Log::Error("Animation on '", gameObject().name(), "': no clip '", name, "'");
        return false;
    }
    playing_ = name;
    length_ = LengthOf(name);
    head_.Start(0.0f);
    return true;
}

void Animation::Stop() { playing_.clear(); }

void Animation::LateUpdate() {
    if (playing_.empty()) return;
    // A looping clip ignores the end of a pass and runs until Stop or another Play.
    if (head_.Advance(Playhead::Fraction(Time::DeltaTime(), length_), loop, nullptr) && !loop) Stop();
}

}  // namespace ak
