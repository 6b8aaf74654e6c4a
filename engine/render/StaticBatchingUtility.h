#pragma once
// Combining static scenery for batched drawing. Headless there is nothing to combine, so each
// call is recorded (per runtime) for the front end and for tests.

#include <vector>

#include "engine/core/Ref.h"

namespace ak {

class GameObject;

class StaticBatchingUtility {
public:
    struct Batch {
        Ref<GameObject> root;
        std::vector<Ref<GameObject>> objects;
    };

    static void Combine(const std::vector<Ref<GameObject>>& objects, GameObject& root);
    // Every Combine of this runtime, in call order.
    static const std::vector<Batch>& Batches();

private:
    struct State {
        std::vector<Batch> batches;
    };
    static State& Current();
};

}  // namespace ak
