#pragma once
// A place at a bus stop where a waiting passenger stands, and the pose it takes there.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class HumanSpawnPoint : public Component {
public:
    int defaultAnimation = 0;  // pose index (0: the ordinary standing pose)

    static void Describe(TypeInfo<HumanSpawnPoint>& t) {
        t.Field("defaultAnimation", &HumanSpawnPoint::defaultAnimation);
    }
};

}  // namespace ak
