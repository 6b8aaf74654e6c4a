#pragma once
// A pulse: once started, the object's scale eases towards a uniform `target` and back to its
// normal scale, over and over, until stopped. The goal switches when the scale comes within 0.1
// of it (as 3-D vectors), so a pulse to 1.2 swings between about 1.06 and 1.14.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace ak {

class ScalePingPong : public Component {
public:
    static constexpr float SWITCH_DISTANCE = 0.1f;

    float target = 1.0f;
    float speed = 1.0f;
    bool isScaling = false;
    Vector3 targetScale = Vec3::Zero;
    Vector3 normalScale = Vec3::One;
    Vector3 currentTargetScale = Vec3::Zero;

    static void Describe(TypeInfo<ScalePingPong>& t);

    void StartPingPong();
    // Back to the normal scale at once.
    void StopPingPong();

protected:
    void Update() override;
};

}  // namespace ak
