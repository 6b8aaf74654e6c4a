/*
 * Copies the target's rotation outright, leaving position alone; without a target nothing changes.
 */
#include "game/world/SkyCamManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace ak {

void SkyCamManager::Update() {
    if (const GameObject* t = target.Get()) transform().SetRotation(t->transform().rotation());
}

}  // namespace ak
