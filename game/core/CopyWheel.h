#pragma once
// A second wheel model that follows a wheel: each late frame it takes the wheel's height and its
// spin (the local rotation about x only), keeping its own x and z (the inner tyre of a twin
// rear wheel beside the outer one). Both are children of the same parent.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class GameObject;

class CopyWheel : public Component {
public:
    Ref<GameObject> wheel;

    static void Describe(TypeInfo<CopyWheel>& t);

protected:
    void LateUpdate() override;
};

}  // namespace ak
