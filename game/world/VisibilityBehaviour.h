#pragma once
// Turns its object's renderer becoming seen by any camera, and unseen by all, into the scene's
// action lists.

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class VisibilityBehaviour : public Component {
public:
    ActionList<> OnVisible;
    ActionList<> OnInvisible;

    static void Describe(TypeInfo<VisibilityBehaviour>& t) {
        t.Field("OnVisible", &VisibilityBehaviour::OnVisible).Field("OnInvisible", &VisibilityBehaviour::OnInvisible);
    }

protected:
    void OnBecameVisible() override { OnVisible.Invoke(); }
    void OnBecameInvisible() override { OnInvisible.Invoke(); }
};

}  // namespace ak
