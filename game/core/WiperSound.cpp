/*
 * Plays one toolkit sound per wiper sweep, asking for the cabin view at each call, so a change of
 * view counts from the next sweep on.
 */
#include "game/core/WiperSound.h"

#include "game/core/BusElementAssistant.h"
#include "packages/audio/AudioToolkit.h"

namespace ak {

void WiperSound::Describe(TypeInfo<WiperSound>& t) {
    t.Operation("WiperUp", &WiperSound::WiperUp).Operation("WiperDown", &WiperSound::WiperDown);
}

void WiperSound::WiperUp() {
    if (BusElementAssistant::InCabinView()) AudioToolkit::Play("Wiper_Up");
}

void WiperSound::WiperDown() {
    if (BusElementAssistant::InCabinView()) AudioToolkit::Play("Wiper_Down");
}

}  // namespace ak
