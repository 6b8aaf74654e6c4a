#pragma once
// A driving scene's sky built in code on the bus of BusFixture: the weather manager (with the
// day-night cycle on or off), its sun light, the thunder animator and flash, the rain template
// resting outside every scene as loaded templates do, and a street lamp. The day-night events
// are recorded with the time they came at.

#include <string>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "game/world/RainParticleController.h"
#include "game/world/StreetLamp.h"
#include "game/world/ThunderFlash.h"
#include "game/world/WeatherManager.h"
#include "tests/game/core/BusFixture.h"

namespace ak::test {

struct SkyEvent {
    std::string name;
    float time;
};

struct SkyStage : BusFixture {
    WeatherManager* weather = nullptr;
    Light* sun = nullptr;
    StreetLamp* lamp = nullptr;
    RainParticleController* rainTemplate = nullptr;
    std::vector<SkyEvent> events;

    SkyStage() { WeatherManager::IsRaining = false; }
    ~SkyStage() override {
        for (auto& [event, token] : recorders_) event->Remove(token);
    }

    void Sky(bool cycle) {
        Runtime::ConstructionScope scope;
        Build();
        GameObject& sunObject = GameObject::Create("Sun");
        sun = &sunObject.AddComponent<Light>();
        sun->type = LightType::Directional;
        sun->intensity = 0.9f;

        GameObject& drops = Runtime::Current().CreateDetachedObject("Rain");
        drops.AddComponent<ParticleSystem>();
        rainTemplate = &drops.AddComponent<RainParticleController>();

        GameObject& skyObject = GameObject::Create("Sky");
        skyObject.AddComponent<Animator>();
        auto& thunder = skyObject.AddComponent<AnimatorState>();
        thunder.stateName = "Thunder";
        skyObject.AddComponent<ThunderFlash>();
        weather = &skyObject.AddComponent<WeatherManager>();
        weather->dayNightCycle = cycle;
        weather->sceneLighting = sun;
        weather->rainTemplate = rainTemplate;
        AddLamp();
        Record("OnDay", SkyManager::OnDay);
        Record("OnNight", SkyManager::OnNight);
        Record("OnAlmost", SkyManager::OnAlmost);
        Record("OnRaining", WeatherManager::OnRaining);
        Record("OnSunny", WeatherManager::OnSunny);
    }

    StreetLamp& AddLamp() {
        GameObject& post = GameObject::Create("StreetLamp");
        GameObject& light = GameObject::Create("Lamp", post.transform());
        light.SetActive(false);
        lamp = &post.AddComponent<StreetLamp>();
        lamp->lamp = &light;
        return *lamp;
    }

    void Record(const std::string& name, OnDayChangedEventListener& event) {
        recorders_.emplace_back(&event, event.Add([this, name] { events.push_back({name, Time::ElapsedTime()}); }));
    }

    // The HUD's quality toggles, as the options panel presses them.
    static void ChooseQuality(int q) {
        UIManager* hud = UIManager::Instance.Get();
        if (q == 0) hud->SetLowQuality(true);
        if (q == 1) hud->SetMediumQuality(true);
        if (q == 2) hud->SetHighQuality(true);
    }

    std::vector<float> TimesOf(const std::string& name) const {
        std::vector<float> out;
        for (const SkyEvent& e : events) {
            if (e.name == name) out.push_back(e.time);
        }
        return out;
    }

    // Runs until the weather is clear again, at most `limit` seconds; the time it took.
    float UntilClear(float limit) {
        float t = 0.0f;
        while (WeatherManager::IsRaining && t < limit) {
            rt.Tick(0.02f);
            t += 0.02f;
        }
        return t;
    }

    float Blend() const { return RenderSettings::Current().skybox->GetFloat("_Blend"); }

private:
    std::vector<std::pair<OnDayChangedEventListener*, EventToken>> recorders_;
};

}  // namespace ak::test
