/*
 * Each frame turns the object, then derives the light's strength from its new direction. OnCreate
 * fetches the light and the scene's skybox, and the other methods use what it found. Where either
 * is missing, the step that needs it is skipped.
 */
#include "game/world/DayNightCycleManager.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace ak {

void DayNightCycleManager::Describe(TypeInfo<DayNightCycleManager>& t) {
    t.Field("daySpeed", &DayNightCycleManager::daySpeed)
        .Field("minIntensity", &DayNightCycleManager::minIntensity)
        .Field("maxIntensity", &DayNightCycleManager::maxIntensity)
        .Field("minPoint", &DayNightCycleManager::minPoint)
        .Field("minAmbient", &DayNightCycleManager::minAmbient)
        .Field("maxAmbient", &DayNightCycleManager::maxAmbient)
        .Field("invokeNight", &DayNightCycleManager::invokeNight)
        .Operation("SetAtmosphereThickness", &DayNightCycleManager::SetAtmosphereThickness);
}

void DayNightCycleManager::OnCreate() {
    sun = GetComponent<Light>();
    sky = RenderSettings::Current().skybox;
}

void DayNightCycleManager::Update() {
    // The turn comes before the light check, so the object rotates even without a light.
    transform().Rotate(daySpeed);
    Light* light = sun.Get();
    if (!light) return;
    const float down = glm::dot(transform().forward(), Vector3(0.0f, -1.0f, 0.0f));
    // Needs minPoint below 1. With minPoint 0.2, a downward share of 0.6 gives (0.6 - 0.2) / 0.8 =
    // 0.5, halfway between the two intensities.
    const float height = Mathf::Clamp01((down - minPoint) / (1.0f - minPoint));
    light->intensity = minIntensity + height * (maxIntensity - minIntensity);
}

void DayNightCycleManager::SetAtmosphereThickness(float value) {
    if (sky) sky->SetFloat("_AtmosphereThickness", value);
}

}  // namespace ak
