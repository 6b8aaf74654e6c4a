#include "game/passengers/TeloletGroup.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/core/BusElementAssistant.h"
#include "packages/audio/AudioToolkit.h"

namespace ak {

void TeloletGroup::Describe(TypeInfo<TeloletGroup>& t) {
    t.Base<PlayerDetector>()
        .Field("isActive", &TeloletGroup::isActive)
        .Field("giveBonus", &TeloletGroup::giveBonus)
        .Field("audio", &TeloletGroup::audio)
        .Operation("Activate", &TeloletGroup::Activate)
        .Operation("Boo", &TeloletGroup::Boo)
        .Operation("HearTelolet", &TeloletGroup::HearTelolet);
}

void TeloletGroup::OnEnable() {
    isActive = false;
    giveBonus = false;
    BusElementAssistant::OnTelolet.Add(this, &TeloletGroup::HearTelolet);
}

void TeloletGroup::OnDisable() { BusElementAssistant::OnTelolet.Remove(this, &TeloletGroup::HearTelolet); }

// Level, at the group's own height: children do not lean towards a bus on a slope.
void TeloletGroup::Update() {
    const BusElementAssistant* bus = BusElementAssistant::_Instance.Get();
    if (!bus) return;
    Vector3 at = bus->transform().position();
    at.y = transform().position().y;
    transform().LookAt(at);
}

// Answered children stay quiet: calling for a horn they no longer react to would only mislead.
void TeloletGroup::Activate() {
    if (giveBonus) return;
    isActive = true;
    if (AudioSource* calling = audio.Get()) calling->Play();
}

void TeloletGroup::Boo() {
    if (!isActive) return;
    if (AudioSource* calling = audio.Get()) calling->Stop();
    isActive = false;
}

void TeloletGroup::HearTelolet() {
    if (!isActive || giveBonus) return;
    giveBonus = true;
    AudioToolkit::Play(CHEER);
    BusElementAssistant::IncreaseTeloletScore(1);
    isActive = false;
    if (AudioSource* calling = audio.Get()) calling->Stop();
}

}  // namespace ak
