/*
 * Sets the alternate's own active flag opposite to the primary's, and only when the two agree.
 */
#include "engine/render/AlternateModel.h"

namespace ak {

void AlternateModel::Follow() {
    const GameObject* shown = primary.Get();
    GameObject* other = alternate.Get();
    if (!shown || !other) return;
    if (other->activeSelf() == shown->activeSelf()) other->SetActive(!shown->activeSelf());
}

}  // namespace ak
