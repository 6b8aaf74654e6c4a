/*
 * Appends each Combine call, root and objects, to a list held by the current runtime; the objects
 * themselves are not changed, and Batches returns the list by reference.
 */
#include "engine/render/StaticBatchingUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace ak {

StaticBatchingUtility::State& StaticBatchingUtility::Current() { return Runtime::Current().Module<State>(); }

void StaticBatchingUtility::Combine(const std::vector<Ref<GameObject>>& objects, GameObject& root) {
    Current().batches.push_back({Ref<GameObject>(root), objects});
}

const std::vector<StaticBatchingUtility::Batch>& StaticBatchingUtility::Batches() { return Current().batches; }

}  // namespace ak
