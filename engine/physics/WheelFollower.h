#pragma once
// Puts a wheel's model where its wheel collider says the wheel is: each late frame this object
// takes the collider's world pose (suspension travel, steering and spin included). Without a
// wheel it stays where it is.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class WheelCollider;

class WheelFollower : public Component {
public:
    Ref<WheelCollider> wheel;  // serialized

    static void Describe(TypeInfo<WheelFollower>& t) { t.Field("wheel", &WheelFollower::wheel); }

protected:
    void LateUpdate() override;
};

}  // namespace ak
