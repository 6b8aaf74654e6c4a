#pragma once
// An entry point for controls and animation events: Disable deactivates its own object.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class DisablingObject : public Component {
public:
    static void Describe(TypeInfo<DisablingObject>& t) { t.Operation("Disable", &DisablingObject::Disable); }

    void Disable() { gameObject().SetActive(false); }
};

}  // namespace ak
