/*
 * Answers a shared horn event after a delay. CanTelolet adds or removes Telolet as a listener on
 * BusElementAssistant::OnTelolet, and Telolet starts the routine that waits, picks a clip and
 * plays it.
 */
#include "game/passengers/AITelolet.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/core/BusElementAssistant.h"

namespace ak {

void AITelolet::Describe(TypeInfo<AITelolet>& t) {
    t.Field("audio", &AITelolet::audio)
        .Field("telolet", &AITelolet::telolet)
        .Operation("CanTelolet", &AITelolet::CanTelolet)
        .Operation("Telolet", &AITelolet::Telolet);
}

void AITelolet::CanTelolet(bool b) {
    if (b) {
        BusElementAssistant::OnTelolet.Add(this, &AITelolet::Telolet);
    } else {
        BusElementAssistant::OnTelolet.Remove(this, &AITelolet::Telolet);
    }
}

void AITelolet::OnDisable() { CanTelolet(false); }

void AITelolet::Telolet() { StartRoutine(TeloletHorn()); }

Routine AITelolet::TeloletHorn() {
    co_await WaitForSeconds(DELAY);
    // Looked up after the wait, since the source may have gone during the delay.
    AudioSource* horn = audio.Get();
    if (!horn || telolet.empty()) co_return;
    // The last clip is never drawn: [0, count - 1), which is 0 for a single clip.
    const int pick = Random::Range(0, static_cast<int>(telolet.size()) - 1);
    // With three clips the draw is 0 or 1; with two it is 0 every time.
    horn->clip = telolet[static_cast<std::size_t>(pick)];
    horn->Play();
}

}  // namespace ak
