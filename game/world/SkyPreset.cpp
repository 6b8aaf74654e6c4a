/*
 * Applies a chosen starting moment and weather once, in Update because SkyManager's own Start sets
 * day and would undo it.
 */
#include "game/world/SkyPreset.h"

#include "game/ui/UIManager.h"
#include "game/world/WeatherManager.h"

namespace ak {

void SkyPreset::Update() {
    // Disabled before any check, so a scene without a SkyManager is not retried.
    SetEnabled(false);
    SkyManager* sky = SkyManager::_Instance.Get();
    if (!sky) return;
    if (moment == "night") sky->SetNight();
    if (moment == "dusk") sky->SkipTransitionSteps(DUSK_STEP);
    auto* weather = dynamic_cast<WeatherManager*>(sky);
    if (!storm || !weather) return;
    if (UIManager* hud = UIManager::Instance.Get()) hud->SetHighQuality(true);
    else weather->QualityCheck(2);
    weather->ToggleWeather();
}

}  // namespace ak
