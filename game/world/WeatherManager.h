#pragma once
// The sky of a driving scene with storms on top of the day-night cycle: clear -> clouding over
// -> rain -> clearing -> clear. Clouding starts with ToggleWeather, at the earliest 60 s after
// the HUD chose high quality and then 800 to 899 s after each storm; while the weather is not
// clear the day-night transition stands still (its timer keeps running, its steps do nothing).
//
// - Clouding: the sun goes dark at once, thunder starts 5 to 9 s later and repeats every 15 to
//   19 s; the sky's blend, the ambient and the sprite colour move toward the storm's each frame
//   until the ambient's red is within 0.1 of the rain colour's.
// - Rain: the "Rain" sound, a rain particle system from the pool carried 10 m above and 5.5 m
//   ahead of the player's bus, the rain window; heavy rain lasts 30 to 59 s, then the colours
//   move back to those the clouding began with until the red is within 0.1 of them.
// - Clear: sound stopped, sun back, rain faded out, OnSunny.
// Quality below high makes later ToggleWeather calls do nothing; a storm under way runs out.
// IsRaining is process-wide: a scene left during a storm leaves it set for the next one, whose
// fresh manager then clears at its first clearing frame.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/world/SkyManager.h"

namespace ak {

class Animator;
class GameObject;
class Light;
class ParticleController;

class WeatherManager : public SkyManager {
public:
    static inline bool IsRaining = false;
    static inline OnDayChangedEventListener OnRaining;
    static inline OnDayChangedEventListener OnSunny;

    // The bus-relative place of the rain.
    static constexpr float RAIN_HEIGHT = 10.0f;
    static constexpr float RAIN_AHEAD = 5.5f;
    static constexpr float FIRST_STORM_DELAY = 60.0f;

    Ref<Light> sceneLighting;  // serialized
    float defaultSceneLightingIntensity = 0.0f;
    float cloudyTransitionSpeed = 0.1f;  // serialized
    float rainDuration = 0.0f;  // serialized
    int rainDurationMin = 30;  // serialized
    int rainDurationMax = 60;  // serialized
    int sunnyTransitionDuration = 20;  // serialized; read by nothing
    float transitionSpeed = 1.0f;
    Color lastAmbient{0.0f, 0.0f, 0.0f, 0.0f};
    Color lastSpriteColor{0.0f, 0.0f, 0.0f, 0.0f};
    Color rainAmbientColor{0.2f, 0.2f, 0.2f, 1.0f};  // serialized
    Ref<ParticleController> rainTemplate;  // serialized
    Ref<ParticleController> rain;
    Ref<GameObject> rainWindow;  // serialized; may be absent
    float weatherBlend = 0.0f;
    bool canRain = false;
    Ref<Animator> anim;

    static void Describe(TypeInfo<WeatherManager>& t);

    void ToggleWeather();
    void QualityCheck(int q);
    void SetTransition() override;
    void SetThunder();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetCloudy();
    void SetRainy();
    void Raining();
    void SetSunny();
    void SetSunIntensity(float intensity) const;
};

}  // namespace ak
