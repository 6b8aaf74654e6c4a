#pragma once
// The crowd spawner: one uncapped car at each crowd point at once, facing the point's target,
// with no overlap test. The scene starts it (usually its own OnPlayerEnter).

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/traffic/PlayerDetector.h"

namespace ak {

class CrowdPoint;

class AISpawner2 : public PlayerDetector {
public:
    std::vector<Ref<CrowdPoint>> cp;

    static void Describe(TypeInfo<AISpawner2>& t) {
        t.Base<PlayerDetector>().Field("cp", &AISpawner2::cp).Operation("Populate", &AISpawner2::Populate);
    }

    void Populate();
};

}  // namespace ak
