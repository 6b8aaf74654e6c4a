#pragma once
// Keeps a sky camera turned the way its target is turned, each frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class GameObject;

class SkyCamManager : public Component {
public:
    Ref<GameObject> target;  // serialized: the node whose rotation is copied

    static void Describe(TypeInfo<SkyCamManager>& t) { t.Field("target", &SkyCamManager::target); }

protected:
    void Update() override;
};

}  // namespace ak
