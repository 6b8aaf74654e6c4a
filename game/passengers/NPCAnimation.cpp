/*
 * Turns a pose number into a state name and plays it on the figure's own Animator.
 */
#include "game/passengers/NPCAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace ak {

void NPCAnimation::OnCreate() { anim = GetComponent<Animator>(); }

const std::string& NPCAnimation::ClipName(int index) const {
    // Static, so the reference handed out stays valid after the call.
    static const std::string none;
    // The check is done signed, before the cast: -1 would otherwise become a huge index. With
    // three names, 2 is the last valid index.
    if (index < 0 || index >= static_cast<int>(clipName.size())) return none;
    return clipName[static_cast<std::size_t>(index)];
}

void NPCAnimation::Play(int index) {
    const std::string& state = ClipName(index);
    if (state.empty()) {
        Log::Warning("NPCAnimation on '", gameObject().name(), "': no state name for pose ", index);
        return;
    }
    if (Animator* animator = anim.Get()) animator->Play(state);
}

}  // namespace ak
