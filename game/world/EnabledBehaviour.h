#pragma once
// Runs the scene's action list each time it is enabled.

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class EnabledBehaviour : public Component {
public:
    ActionList<> onEnabled;

    static void Describe(TypeInfo<EnabledBehaviour>& t) { t.Field("onEnabled", &EnabledBehaviour::onEnabled); }

protected:
    void OnEnable() override { onEnabled.Invoke(); }
};

}  // namespace ak
