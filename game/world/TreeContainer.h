#pragma once
// The HUD's tree switch: while enabled, each tree event flips the trees' container on or off.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class TreeContainer : public Component {
public:
    Ref<GameObject> container;

    static void Describe(TypeInfo<TreeContainer>& t) {
        t.Field("container", &TreeContainer::container).Operation("Flip", &TreeContainer::Flip);
    }

    void Flip();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ak
