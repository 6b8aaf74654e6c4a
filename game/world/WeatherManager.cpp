/*
 * Runs the storm as a small state machine driven by delayed calls and Update. ToggleWeather leads
 * to SetCloudy, Update blends toward the storm until SetRainy, and Raining counts down and blends
 * back until SetSunny, which queues the next ToggleWeather. IsRaining covers clouding as well as
 * rain, and isCalculate tells the two apart.
 */
#include "game/world/WeatherManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Light.h"
#include "game/core/BusElementAssistant.h"
#include "game/infra/ObjectPool.h"
#include "game/ui/UIManager.h"
#include "game/world/ParticleController.h"
#include "packages/audio/AudioToolkit.h"
#include "packages/vehicle/VehicleController.h"

namespace ak {

void WeatherManager::Describe(TypeInfo<WeatherManager>& t) {
    t.Base<SkyManager>()
        .Field("sceneLighting", &WeatherManager::sceneLighting)
        .Field("cloudyTransitionSpeed", &WeatherManager::cloudyTransitionSpeed)
        .Field("rainDuration", &WeatherManager::rainDuration)
        .Field("rainDurationMin", &WeatherManager::rainDurationMin)
        .Field("rainDurationMax", &WeatherManager::rainDurationMax)
        .Field("sunnyTransitionDuration", &WeatherManager::sunnyTransitionDuration)
        .Field("rainAmbientColor", &WeatherManager::rainAmbientColor)
        .Field("rainTemplate", &WeatherManager::rainTemplate)
        .Field("rainWindow", &WeatherManager::rainWindow)
        .Operation("ToggleWeather", &WeatherManager::ToggleWeather)
        .Operation("QualityCheck", &WeatherManager::QualityCheck)
        .Operation("SetThunder", &WeatherManager::SetThunder);
}

void WeatherManager::OnCreate() {
    SkyManager::OnCreate();
    anim = GetComponent<Animator>();
}

void WeatherManager::OnEnable() { UIManager::OnQualitySet.Add(this, &WeatherManager::QualityCheck); }

void WeatherManager::OnDisable() { UIManager::OnQualitySet.Remove(this, &WeatherManager::QualityCheck); }

void WeatherManager::Start() {
    SkyManager::Start();
    // Remembered before a storm can darken the sun, for SetSunny to restore.
    if (const Light* sun = sceneLighting.Get()) defaultSceneLightingIntensity = sun->intensity;
    if (ParticleController* original = rainTemplate.Get()) ObjectPool::CreatePool(*original);
}

void WeatherManager::QualityCheck(int q) {
    canRain = q > 1;
    if (!canRain) return;
    // Drops a call still pending, so choosing high quality again restarts the delay instead of
    // queuing a second toggle.
    CancelInvoke("ToggleWeather");
    Invoke("ToggleWeather", FIRST_STORM_DELAY);
}

void WeatherManager::ToggleWeather() {
    // A call queued before quality was lowered ends here and queues no other; the next
    // high-quality choice starts the chain again.
    if (!canRain) return;
    // The storm starts from the cycle's present blend, so the sky does not jump.
    weatherBlend = blend;
    if (IsRaining) SetSunny();
    else SetCloudy();
}

void WeatherManager::SetSunIntensity(float intensity) const {
    if (Light* sun = sceneLighting.Get()) sun->intensity = intensity;
}

void WeatherManager::SetCloudy() {
    // Taken before the first blending step, as these are the colours Raining returns to.
    lastAmbient = Ambient();
    lastSpriteColor = SpriteColor();
    transitionSpeed = cloudyTransitionSpeed;
    SetSunIntensity(0.0f);
    isCalculate = true;
    IsRaining = true;
    Invoke("SetThunder", static_cast<float>(Random::Range(5, 10)));
}

void WeatherManager::Update() {
    if (!IsRaining) return;
    if (!isCalculate) {
        Raining();
        return;
    }
    // Each step covers a share of the remaining gap, so the target is approached but not met; at
    // speed 0.1 a 0.02 s frame closes 0.2% of it.
    const float k = Time::DeltaTime() * transitionSpeed;
    weatherBlend = Mathf::Lerp(weatherBlend, 1.0f, k);
    SetSpriteColor(Color::Lerp(SpriteColor(), spriteNightColor, k));
    SetAmbient(Color::Lerp(Ambient(), rainAmbientColor, k));
    // One-sided test: with the default rain red of 0.2, rain starts once the ambient red is below
    // 0.3. An ambient already that dark, as at night, passes on the first frame.
    if (Ambient().r - rainAmbientColor.r < 0.1f) {
        isCalculate = false;
        SetRainy();
    }
    WriteBlend(weatherBlend);
}

void WeatherManager::SetRainy() {
    AudioToolkit::Play("Rain");
    if (ParticleController* original = rainTemplate.Get()) {
        ParticleController& drops = ObjectPool::Spawn(*original);
        rain = &drops;
        if (VehicleController* bus = BusElementAssistant::Vehicle()) {
            drops.transform().SetParent(&bus->transform(), false);
            drops.transform().SetLocalPosition({0.0f, RAIN_HEIGHT, RAIN_AHEAD});
        }
        // Set after parenting, so the drops start upright whatever way the bus faces.
        drops.transform().SetRotation(Quat::Identity);
    }
    if (GameObject* window = rainWindow.Get()) window->SetActive(true);
    // Raining counts this same field down, so each storm overwrites the serialized value.
    rainDuration = static_cast<float>(Random::Range(rainDurationMin, rainDurationMax));
    // IsRaining has been true since SetCloudy, but listeners such as the street lamps hear of the
    // rain only now.
    OnRaining.Raise();
}

void WeatherManager::Raining() {
    if (rainDuration > 0.0f) {
        rainDuration -= Time::DeltaTime();
        return;
    }
    const float k = Time::DeltaTime() * transitionSpeed;
    weatherBlend = Mathf::Lerp(weatherBlend, blend, k);
    SetAmbient(Color::Lerp(Ambient(), lastAmbient, k));
    SetSpriteColor(Color::Lerp(SpriteColor(), lastSpriteColor, k));
    // The mirror of the clouding test: from a starting red of 0.5, the storm ends once the ambient
    // is back above 0.4.
    if (lastAmbient.r - Ambient().r < 0.1f) SetSunny();
    WriteBlend(weatherBlend);
}

void WeatherManager::SetSunny() {
    AudioToolkit::Stop("Rain");
    // SetThunder queues itself again on each call, so the thunder goes on until this cancel.
    CancelInvoke("SetThunder");
    SetSunIntensity(defaultSceneLightingIntensity);
    // Only a drop system still out in the world: one already back in the pool is left there.
    ParticleController* drops = rain.Get();
    if (drops && drops->gameObject().activeInHierarchy()) drops->Disable();
    if (GameObject* window = rainWindow.Get()) window->SetActive(false);
    // Cleared before OnSunny is raised, because StreetLamp::SetLight reads it inside the event.
    IsRaining = false;
    Invoke("ToggleWeather", static_cast<float>(Random::Range(800, 900)));
    OnSunny.Raise();
}

void WeatherManager::SetThunder() {
    Invoke("SetThunder", static_cast<float>(Random::Range(15, 20)));
    if (Animator* flash = anim.Get()) flash->Play("Thunder", 0, 0.1f);
    AudioToolkit::Play("Thunder");
}

void WeatherManager::SetTransition() {
    if (IsRaining) return;
    BaseTransition();
}

}  // namespace ak
