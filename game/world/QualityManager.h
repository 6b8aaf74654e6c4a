#pragma once
// Switches groups of scene objects by the player's quality setting (0 low, 1 medium, 2 high):
// the saved setting when enabled, then each HUD quality change while enabled. The low-only group
// is only ever switched on here, so going from low to a higher level leaves it on.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class GameObject;

class QualityManager : public Component {
public:
    std::vector<Ref<GameObject>> mediumObjectContainer;
    std::vector<Ref<GameObject>> highObjectContainer;
    std::vector<Ref<GameObject>> lowOnly;

    static void Describe(TypeInfo<QualityManager>& t) {
        t.Field("mediumObjectContainer", &QualityManager::mediumObjectContainer)
            .Field("highObjectContainer", &QualityManager::highObjectContainer)
            .Field("lowOnly", &QualityManager::lowOnly)
            .Operation("CheckQuality", &QualityManager::CheckQuality);
    }

    void CheckQuality(int q);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ak
