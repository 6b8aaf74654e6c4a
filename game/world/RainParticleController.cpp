/*
 * OnEnable and Disable only set a target and a speed; Update does the fading, and also the
 * recycling once a fade-out ends.
 */
#include "game/world/RainParticleController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "game/infra/ObjectPool.h"

namespace ak {

void RainParticleController::OnEnable() {
    emissionRate = 0.0f;
    WriteRate();
    speed = FADE_IN_SPEED;
    targetRate = emissionRateLimit;
    isCalculate = true;
}

void RainParticleController::Disable() {
    targetRate = 0.0f;
    speed = FADE_OUT_SPEED;
    isCalculate = true;
}

void RainParticleController::Update() {
    if (!isCalculate) return;
    emissionRate = Mathf::Lerp(emissionRate, targetRate, Time::DeltaTime() * speed);
    WriteRate();
    // The lerp only approaches its target, so a fade needs this margin to end.
    if (std::abs(emissionRate - targetRate) >= CLOSE_ENOUGH) return;
    isCalculate = false;
    // A zero target is what marks a fade-out, so `emissionRateLimit` must not be 0, or the fade-in
    // would recycle the system too.
    if (targetRate == 0.0f) ObjectPool::Recycle(*this);
}

void RainParticleController::WriteRate() const {
    if (ParticleSystem* system = particle.Get()) system->emissionRateOverTime = emissionRate;
}

}  // namespace ak
