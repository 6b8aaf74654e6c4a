#pragma once
// Shows `alternate` exactly while `primary` is hidden, checked each late frame: one of two
// models of the same thing stands in for the other when the game hides that one (the bus's
// double-decker body when its standard body is hidden by the body choice), so the game only
// ever switches the primary.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class AlternateModel : public Component {
public:
    Ref<GameObject> primary;    // serialized
    Ref<GameObject> alternate;  // serialized

    static void Describe(TypeInfo<AlternateModel>& t) {
        t.Field("primary", &AlternateModel::primary).Field("alternate", &AlternateModel::alternate);
    }

protected:
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};

}  // namespace ak
