/*
 * Hands audioID to the audio toolkit at start; an empty id plays nothing.
 */
#include "game/infra/PlaySoundOnStart.h"

#include "engine/core/GameObject.h"
#include "packages/audio/AudioToolkit.h"

namespace ak {

void PlaySoundOnStart::Start() {
    if (audioID.empty()) return;
    AudioToolkit::PlayAttached(audioID, gameObject());
}

}  // namespace ak
