#pragma once
// A visible wheel of a SimpleAI car. Each frame, while its car may move, it turns about its own
// axes by `rotation` times the car's speed, in degrees a frame (not scaled by the frame time, so
// at a given speed it spins faster at a higher frame rate). The car is looked up among the
// wheel's ancestors once, when the wheel is created.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace ak {

class SimpleAI;

class AIWheel : public Component {
public:
    Ref<SimpleAI> ai;
    Vector3 rotation = Vec3::Zero;  // degrees a frame per unit of the car's speed

    static void Describe(TypeInfo<AIWheel>& t) { t.Field("rotation", &AIWheel::rotation); }

protected:
    void OnCreate() override;
    void Update() override;
};

}  // namespace ak
