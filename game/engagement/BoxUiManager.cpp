/*
 * Keeps each manager's object across scene loads, detaching it from its parent first.
 */
#include "game/engagement/BoxUiManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace ak {

void BoxUiManager::OnCreate() {
    if (!instance.Get()) instance = this;
    transform().SetParent(nullptr);
    Runtime::Current().KeepAcrossLoads(gameObject());
}

}  // namespace ak
