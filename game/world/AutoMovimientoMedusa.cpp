/*
 * Two routines share `autotarget`: Wander writes it through Target, and Move reads it afresh each
 * frame while easing the node along.
 */
#include "game/world/AutoMovimientoMedusa.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace ak {

void AutoMovimientoMedusa::Start() {
    Target(transform().position());
    StartRoutine(Wander());
}

void AutoMovimientoMedusa::Target(const Vector3& target) {
    autotarget = target;
    // Without this stop the old Move would chase the new `autotarget` beside the new one, doubling
    // the speed.
    StopRoutine(move_);
    move_ = StartRoutine(Move());
}

Routine AutoMovimientoMedusa::Wander() {
    while (enabled()) {
        const Vector3 offset{Random::Range(-RANGE, RANGE), 0.0f, Random::Range(-RANGE, RANGE)};
        Target(transform().position() + offset);
        co_await WaitForSeconds(Random::Range(MIN_WAIT, MAX_WAIT));
    }
}

Routine AutoMovimientoMedusa::Move() {
    while (Vec3::Distance(transform().position(), autotarget) > ARRIVED) {
        // At smoothing 1 a 3 m gap takes about 4 s (ln 60), so a new target can come before
        // arrival.
        transform().SetPosition(Vec3::Lerp(transform().position(), autotarget, smoothing * Time::DeltaTime()));
        co_await NextFrame();
    }
}

}  // namespace ak
