/*
 * Runs day and night as a loop of timed steps. SetDay and SetNight fix the state's values and,
 * with the cycle on, StartTransition sets the targets for the opposite state and arms a timer.
 * Each tick moves blend and colours through BaseTransition, until the blend hits its target and
 * FinishTransition calls the other setter. The ambient colour lives in the shared render settings
 * and the sprite colour in its material, so each step starts from whatever they hold then.
 */
#include "game/world/SkyManager.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace ak {

eDAY_STATE SkyManager::TimeState() {
    const SkyManager* sky = _Instance.Get();
    return sky ? sky->timeState : eDAY_STATE::NONE;
}

void SkyManager::Describe(TypeInfo<SkyManager>& t) {
    t.Field("dayNightCycle", &SkyManager::dayNightCycle)
        .Field("nightAmbientColor", &SkyManager::nightAmbientColor)
        .Field("defaultAmbientColor", &SkyManager::defaultAmbientColor)
        .Field("refreshRate", &SkyManager::refreshRate)
        .Field("dayDuration", &SkyManager::dayDuration)
        .Field("nightDuration", &SkyManager::nightDuration)
        .Field("transitionDuration", &SkyManager::transitionDuration)
        .Field("spriteMat", &SkyManager::spriteMat)
        .Field("spriteNightColor", &SkyManager::spriteNightColor)
        .Field("defaultSpriteColor", &SkyManager::defaultSpriteColor)
        .Field("calculateSpriteColor", &SkyManager::calculateSpriteColor)
        .Field("ambientScale", &SkyManager::ambientScale)
        .Operation("SetDay", &SkyManager::SetDay)
        .Operation("SetNight", &SkyManager::SetNight)
        .Operation("SetTransition", &SkyManager::SetTransition);
}

void SkyManager::OnCreate() {
    _Instance = this;
    RenderSettings& settings = RenderSettings::Current();
    sky = settings.skybox;
    // In place of the scene's lighting settings, which scene files do not carry: the day's
    // ambient, drawn at the scene's brightness.
    settings.ambientLight = defaultAmbientColor;
    settings.ambientIntensity = ambientScale;
}

void SkyManager::Start() { SetDay(); }

// Steps come only every `refreshRate` seconds, but writing each frame makes the material follow
// `blend` whoever changes it.
void SkyManager::Update() { WriteBlend(blend); }

void SkyManager::WriteBlend(float value) const {
    if (sky) sky->SetFloat("_Blend", value);
}

// Without a sprite material the colour read here is a dummy: SetSpriteColor drops the result as
// well.
Color SkyManager::SpriteColor() const { return spriteMat ? spriteMat->color() : Color::Clear(); }

void SkyManager::SetSpriteColor(const Color& c) const {
    if (spriteMat) spriteMat->SetColor(c);
}

Color SkyManager::Ambient() { return RenderSettings::Current().ambientLight; }

void SkyManager::SetAmbient(const Color& c) { RenderSettings::Current().ambientLight = c; }

void SkyManager::SetDay() {
    timeState = eDAY_STATE::DAY;
    waitDuration = dayDuration;
    // Listeners already see DAY from TimeState(), but blend, timer and colours are still those
    // from before.
    OnDay.Raise();
    blend = 0.0f;
    WriteBlend(0.0f);
    if (dayNightCycle) StartTransition();
    SetSpriteColor(defaultSpriteColor);
    // With the cycle on the target is already night's: the day starts with a small nudge to it.
    SetAmbient(Color::Lerp(Ambient(), targetAmbient, StepShare()));
}

void SkyManager::SetNight() {
    timeState = eDAY_STATE::NIGHT;
    waitDuration = nightDuration;
    OnNight.Raise();
    blend = 1.0f;
    WriteBlend(1.0f);
    // StartTransition reads `timeState` and `waitDuration`, so both must be set before this call.
    if (dayNightCycle) StartTransition();
    SetSpriteColor(spriteNightColor);
    SetAmbient(nightAmbientColor);
}

void SkyManager::StartTransition() {
    const bool towardNight = timeState == eDAY_STATE::DAY;
    targetAmbient = towardNight ? nightAmbientColor : defaultAmbientColor;
    transitionMultiplier = towardNight ? 1.0f : -1.0f;
    targetSpriteColor = towardNight ? spriteNightColor : defaultSpriteColor;
    targetBlend = towardNight ? 1.0f : 0.0f;
    almostFinish = false;
    // SetDay or SetNight may be called while a timer is running; a second one would double the
    // pace.
    CancelInvoke("SetTransition");
    // The first step comes after the whole hold, the later ones at `refreshRate`.
    InvokeRepeating("SetTransition", waitDuration, refreshRate);
}

void SkyManager::SetTransition() { BaseTransition(); }

void SkyManager::BaseTransition() {
    // The clamp makes the blend land on exactly 0 or 1, which the equality test below depends on.
    blend = std::clamp(blend + refreshRate / transitionDuration * transitionMultiplier, 0.0f, 1.0f);
    WriteBlend(blend);
    // By default 1 × 2.5 / 120, about 0.021 of the remaining way. After 121 steps about 8% is
    // still left, which SetNight closes by writing the night colours outright.
    const float t = StepShare();
    SetAmbient(Color::Lerp(Ambient(), targetAmbient, t));
    SetSpriteColor(Color::Lerp(SpriteColor(), targetSpriteColor, t));
    if (blend == targetBlend) {
        // Cancel before finishing: FinishTransition may arm the next timer under the same name,
        // and a later cancel would kill it.
        CancelInvoke("SetTransition");
        FinishTransition();
        return;
    }
    // Toward day the target is 0 and the quotient blend / target infinite: OnAlmost comes at
    // the first step.
    if (!almostFinish && (targetBlend == 0.0f || blend / targetBlend > 0.7f)) SetAlmost();
}

// Drops what is left of the hold, even when `steps` is 0. It calls BaseTransition directly, so a
// subclass's SetTransition does not run for the skipped steps.
void SkyManager::SkipTransitionSteps(int steps) {
    CancelInvoke("SetTransition");
    const eDAY_STATE from = timeState;
    for (int i = 0; i < steps && timeState == from; ++i) BaseTransition();
    // If the state changed, its setter has already dealt with the timer; otherwise stepping
    // resumes after one `refreshRate`.
    if (timeState == from) InvokeRepeating("SetTransition", refreshRate, refreshRate);
}

void SkyManager::FinishTransition() {
    if (timeState == eDAY_STATE::NIGHT) SetDay();
    else SetNight();
}

void SkyManager::SetAlmost() {
    // Set before raising, so the event cannot repeat until StartTransition clears the flag; toward
    // night it comes near step 85.
    almostFinish = true;
    OnAlmost.Raise();
}

}  // namespace ak
