#pragma once
// A simple player of named clips (an icon's wiggle, a one-off motion): one clip at a time,
// played by name for its length, once or looping. Clip names and lengths are parallel lists;
// a clip without a length entry lasts one second. Stopping, or disabling the component, ends
// the clip. Like the animator it advances in LateUpdate by scaled time and moves no pose.

#include <string>
#include <vector>

#include "engine/anim/Playhead.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Animation : public Component {
public:
    std::string clip;  // the one Play() plays
    std::vector<std::string> clips;
    std::vector<float> clipLengths;
    bool loop = false;

    static void Describe(TypeInfo<Animation>& t);

    // Plays from the start; an unknown clip writes a log line and returns false.
    bool Play(const std::string& name);
    bool Play() { return Play(clip); }
    void Stop();
    bool isPlaying() const { return !playing_.empty(); }
    bool IsPlaying(const std::string& name) const { return !name.empty() && playing_ == name; }

protected:
    void OnDisable() override { Stop(); }
    void LateUpdate() override;

private:
    float LengthOf(const std::string& name) const;

    std::string playing_;
    float length_ = 1.0f;
    Playhead head_;
};

}  // namespace ak
