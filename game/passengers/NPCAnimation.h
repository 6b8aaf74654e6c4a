#pragma once
// Plays a figure's animation states by index: passengers, the conductor and the police officer
// name their poses by number, and each figure's scene set-up says which state a number means.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class Animator;

class NPCAnimation : public Component {
public:
    std::vector<std::string> clipName;  // state names, by pose index
    int defaultClip = 0;                // played whenever the figure is enabled
    Ref<Animator> anim;

    static void Describe(TypeInfo<NPCAnimation>& t) {
        t.Field("clipName", &NPCAnimation::clipName)
            .Field("defaultClip", &NPCAnimation::defaultClip)
            .Operation("Play", &NPCAnimation::Play);
    }

    // A state that is already playing carries on; an index without a name writes a log line.
    void Play(int index);
    // The name behind `index`, or empty.
    const std::string& ClipName(int index) const;

protected:
    void OnCreate() override;
    void OnEnable() override { Play(defaultClip); }
};

}  // namespace ak
