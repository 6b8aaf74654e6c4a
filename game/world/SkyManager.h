#pragma once
// The day-night cycle of a driving scene: holds the day state, blends the sky material's
// "_Blend" between day (0) and night (1), moves the ambient light and the shared sprite
// material's colour toward the state's colours one step at a time, and announces the moments:
// day has begun (OnDay), night has begun (OnNight), a transition is nearly done (OnAlmost, at
// most once a transition). Every scene starts at day; with `dayNightCycle` off it stays there.
//
// Cycle (defaults): day held `dayDuration`, then one transition step every `refreshRate` s of
// `refreshRate / transitionDuration` of blend; the step at which the blend reaches its target
// exactly ends the transition and starts the other state. The blend is single precision, so
// 120 steps of 1/120 fall just short of 1 and the 121st ends it: OnNight at 180 s, OnDay at 360 s.
//
// The ambient colour is in the scene's terms (white by day); the scene starts with the day's,
// and `ambientScale` is what the renderer multiplies it by, so the same colours serve a renderer
// whose full ambient is dimmer.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"

namespace ak {

class Material;

enum class eDAY_STATE : std::int32_t { DAY = 0, NIGHT = 1, NONE = 2 };

using OnDayChangedEventListener = Event<>;

class SkyManager : public Component {
public:
    static inline Ref<SkyManager> _Instance;
    static inline OnDayChangedEventListener OnDay;
    static inline OnDayChangedEventListener OnNight;
    static inline OnDayChangedEventListener OnAlmost;

    // The live instance's state; NONE in a scene without one.
    static eDAY_STATE TimeState();

    std::shared_ptr<Material> sky;
    float blend = 0.0f;
    bool dayNightCycle = false;  // serialized
    bool isCalculate = false;
    bool almostFinish = false;
    Color nightAmbientColor{0.41f, 0.41f, 0.41f, 1.0f};  // serialized
    Color defaultAmbientColor{1.0f, 1.0f, 1.0f, 1.0f};  // serialized
    float refreshRate = 1.0f;  // serialized
    float dayDuration = 60.0f;  // serialized
    float nightDuration = 60.0f;  // serialized
    float transitionDuration = 120.0f;  // serialized
    eDAY_STATE timeState = eDAY_STATE::DAY;
    Color targetAmbient{0.0f, 0.0f, 0.0f, 0.0f};
    Color targetSpriteColor{0.0f, 0.0f, 0.0f, 0.0f};
    float transitionMultiplier = 1.0f;
    float waitDuration = 1.0f;
    float targetBlend = 1.0f;
    std::shared_ptr<Material> spriteMat;  // serialized; may be absent
    Color spriteNightColor{0.2f, 0.2f, 0.2f, 1.0f};  // serialized
    Color defaultSpriteColor{1.0f, 1.0f, 1.0f, 1.0f};  // serialized
    bool calculateSpriteColor = false;  // serialized; read by nothing
    float ambientScale = 1.0f;  // serialized: written to the render settings when created

    static void Describe(TypeInfo<SkyManager>& t);

    void SetDay();
    void SetNight();
    // One transition step; the repeating timer calls it.
    virtual void SetTransition();
    // Runs up to `steps` steps of the transition under way at once and carries on from there
    // (the command line's start at dusk); a transition that ends on the way starts the next
    // state's hold as usual.
    void SkipTransitionSteps(int steps);

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void WriteBlend(float value) const;
    Color SpriteColor() const;
    void SetSpriteColor(const Color& c) const;
    static Color Ambient();
    static void SetAmbient(const Color& c);
    // The fraction of the remaining way the colours move in one transition step.
    float StepShare() const { return refreshRate * 2.5f / transitionDuration; }
    void BaseTransition();

private:
    void StartTransition();
    void FinishTransition();
    void SetAlmost();
};

}  // namespace ak
