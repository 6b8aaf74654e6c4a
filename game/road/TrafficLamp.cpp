/*
 * Runs one signal's red and green phases from a repeating tick. CountDown wears lightDuration
 * down, and at zero flips the phase and refills the time. The lamps, the stop zone and the
 * stop-line query all follow isRed, and the query also looks at the time left.
 */
#include "game/road/TrafficLamp.h"

#include "game/road/StopLines.h"

namespace ak {
namespace {

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void TrafficLamp::SetLight() { lightDuration = isRed ? redLightDuration : greenLightDuration; }

// The red lamps set the count: a green or yellow lamp beyond the last red one is not touched here.
void TrafficLamp::SetTrafficLight() {
    for (std::size_t i = 0; i < redLights.size(); ++i) {
        SetActive(redLights[i], isRed);
        if (i < greenLights.size()) SetActive(greenLights[i], !isRed);
        if (i < yellowLights.size()) SetActive(yellowLights[i], false);
    }
}

void TrafficLamp::SetCollider(bool b) {
    SetActive(collider, b);
    if (Text* label = debugLabel.Get()) label->text = b ? "Merah" : "Hijau";
}

void TrafficLamp::ToggleLight() {
    isRed = !isRed;
    SetTrafficLight();
    SetCollider(isRed);
}

// A 5 s phase leaves 4, 3, 2, 1, 0 on its ticks: yellow lights at 1, the first value below 2, and
// the phase flips at 0.
void TrafficLamp::CountDown() {
    if (!canCount || !isCountDown) return;
    lightDuration -= TICK_SECONDS;
    if (lightDuration <= 0.0f) {
        // Flip first: SetLight picks the new duration by isRed.
        ToggleLight();
        SetLight();
        return;
    }
    // Every lamp has a signal head; one without yellow lamps just skips the warning.
    const GameObject* firstYellow = yellowLights.empty() ? nullptr : yellowLights.front().Get();
    if (lightDuration < YELLOW_BELOW && firstYellow && !firstYellow->activeSelf()) {
        for (const Ref<GameObject>& yellow : yellowLights) SetActive(yellow, true);
    }
}

void TrafficLamp::Start() {
    SetLight();
    SetTrafficLight();
    // Comes after SetLight, which would overwrite it.
    if (startCountDown > 0.0f) lightDuration = startCountDown;
}

void TrafficLamp::OnEnable() {
    SetCollider(isRed);
    InvokeRepeating("CountDown", TICK_SECONDS, TICK_SECONDS);
    stopQuery_ = StopLines::Add([this](std::vector<StopLines::Line>& lines) { AddStopLines(lines); });
}

void TrafficLamp::OnDisable() {
    CancelInvoke("CountDown");
    StopLines::Remove(stopQuery_);
}

void TrafficLamp::AddStopLines(std::vector<StopLines::Line>& lines) const {
    const bool redComing = isCountDown && canCount && lightDuration <= STOP_AHEAD;
    if (!isRed && !redComing) return;
    for (const Ref<GameObject>& line : stopLines) {
        if (const GameObject* o = line.Get()) lines.push_back({o->transform().position(), StopLines::Facing(o->transform().forward())});
    }
}

}  // namespace ak
