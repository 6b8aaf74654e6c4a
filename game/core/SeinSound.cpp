/*
 * Exposes two named operations, each of which plays one sound through the audio toolkit and keeps
 * no state.
 */
#include "game/core/SeinSound.h"

#include "packages/audio/AudioToolkit.h"

namespace ak {

void SeinSound::Describe(TypeInfo<SeinSound>& t) {
    t.Operation("Winker1", &SeinSound::Winker1).Operation("Winker2", &SeinSound::Winker2);
}

void SeinSound::Winker1() { AudioToolkit::Play("Winker_1"); }
void SeinSound::Winker2() { AudioToolkit::Play("Winker_2"); }

}  // namespace ak
