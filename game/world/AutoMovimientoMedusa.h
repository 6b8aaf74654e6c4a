#pragma once
// Random wandering on the ground plane (jellyfish, birds): from its start, while enabled, a new
// target up to 3 m away along x and z every 3 to 6 s. Setting Target ends the move under way and
// starts one towards it: each frame the node closes the fraction smoothing × frame time of the
// gap, until within 0.05 of it.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace ak {

class AutoMovimientoMedusa : public Component {
public:
    static constexpr float RANGE = 3.0f;
    static constexpr float MIN_WAIT = 3.0f;
    static constexpr float MAX_WAIT = 6.0f;
    static constexpr float ARRIVED = 0.05f;

    float smoothing = 1.0f;
    Vector3 autotarget = Vec3::Zero;

    static void Describe(TypeInfo<AutoMovimientoMedusa>& t) {
        t.Field("smoothing", &AutoMovimientoMedusa::smoothing).Field("autotarget", &AutoMovimientoMedusa::autotarget);
    }

    const Vector3& Target() const { return autotarget; }
    void Target(const Vector3& target);

protected:
    void Start() override;

private:
    Routine Wander();
    Routine Move();

    RoutineHandle move_;
};

}  // namespace ak
