#pragma once
// The rain's drops: each time the pool hands the system out its emission starts at zero and
// eases toward `emissionRateLimit` (rate 0.2 a second, about 20 s); Disable eases it down to zero
// (rate 0.6, about 6.5 s) and then the system goes back to the pool. A fade ends within 10
// particles a second of its target and leaves the rate where it stopped.

#include "game/world/ParticleController.h"

namespace ak {

class RainParticleController : public ParticleController {
public:
    static constexpr float FADE_IN_SPEED = 0.2f;
    static constexpr float FADE_OUT_SPEED = 0.6f;
    static constexpr float CLOSE_ENOUGH = 10.0f;

    float emissionRateLimit = 500.0f;  // serialized
    float emissionRate = 0.0f;
    float targetRate = 0.0f;
    bool isCalculate = false;
    float speed = 0.0f;

    static void Describe(TypeInfo<RainParticleController>& t) {
        t.Base<ParticleController>().Field("emissionRateLimit", &RainParticleController::emissionRateLimit);
    }

    void Disable() override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void WriteRate() const;
};

}  // namespace ak
