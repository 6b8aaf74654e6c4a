#pragma once
// Runs the scene's action list each time it is disabled.

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class DisabledBehaviour : public Component {
public:
    ActionList<> onDisabled;

    static void Describe(TypeInfo<DisabledBehaviour>& t) { t.Field("onDisabled", &DisabledBehaviour::onDisabled); }

protected:
    void OnDisable() override { onDisabled.Invoke(); }
};

}  // namespace ak
