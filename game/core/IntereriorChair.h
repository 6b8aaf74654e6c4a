#pragma once
// The bus's seat set. `Limit` seats of the model are never handed out, by body: 11 on the
// double-decker, 0 after the high-deck seat upgrade, 8 on the standard high-deck bus.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace ak {

class IntereriorChair : public Component {
public:
    static constexpr int DOUBLE_DECKER_LIMIT = 11;
    static constexpr int HIGH_DECK_LIMIT = 8;

    std::vector<Ref<GameObject>> chairs;
    std::vector<Ref<GameObject>> availableChairs;

    static void Describe(TypeInfo<IntereriorChair>& t) { t.Field("chairs", &IntereriorChair::chairs); }

    static int Limit();
    // The capacity: seats of the model less the Limit.
    int Total() const { return static_cast<int>(chairs.size()) - Limit(); }
    int Seated() const { return static_cast<int>(chairs.size() - availableChairs.size()); }
    bool Available() const { return Limit() < static_cast<int>(availableChairs.size()); }
    // A random free seat, taken; null when none is free.
    GameObject* Take();
    void ResetChairs() { availableChairs = chairs; }

protected:
    void OnEnable() override { ResetChairs(); }
};

}  // namespace ak
