/*
 * Keeps one lamp object's active state in step with the sky and weather events. OnEnable
 * subscribes and OnDisable unsubscribes, so a disabled lamp keeps its last state. The handlers
 * take nothing from the event: they read the shared time state and IsRaining, then act through
 * Switch.
 */
#include "game/world/StreetLamp.h"

#include "engine/core/GameObject.h"
#include "game/world/WeatherManager.h"

namespace ak {

void StreetLamp::OnEnable() {
    SkyManager::OnAlmost.Add(this, &StreetLamp::ToggleLight);
    SkyManager::OnNight.Add(this, &StreetLamp::SetLight);
    SkyManager::OnDay.Add(this, &StreetLamp::SetLight);
    WeatherManager::OnRaining.Add(this, &StreetLamp::SetLight);
    WeatherManager::OnSunny.Add(this, &StreetLamp::SetLight);
    // Rain is not looked at here: a lamp enabled in rain by day waits for the next event.
    Switch(SkyManager::TimeState() == eDAY_STATE::NIGHT);
}

void StreetLamp::OnDisable() {
    SkyManager::OnAlmost.Remove(this, &StreetLamp::ToggleLight);
    SkyManager::OnNight.Remove(this, &StreetLamp::SetLight);
    SkyManager::OnDay.Remove(this, &StreetLamp::SetLight);
    WeatherManager::OnRaining.Remove(this, &StreetLamp::SetLight);
    WeatherManager::OnSunny.Remove(this, &StreetLamp::SetLight);
}

// Not a flip of the lamp's own state: DAY gives on and NIGHT gives off, so a repeated call changes
// nothing.
void StreetLamp::ToggleLight() { Switch(SkyManager::TimeState() != eDAY_STATE::NIGHT); }

void StreetLamp::SetLight() { Switch(SkyManager::TimeState() == eDAY_STATE::NIGHT || WeatherManager::IsRaining); }

bool StreetLamp::isOn() const {
    const GameObject* l = lamp.Get();
    return l && l->activeSelf();
}

void StreetLamp::Switch(bool on) const {
    if (GameObject* l = lamp.Get()) l->SetActive(on);
}

}  // namespace ak
