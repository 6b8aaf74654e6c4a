/*
 * Ties the trees' active state to the HUD's event; each flip starts from the container's current
 * state, not a stored flag.
 */
#include "game/world/TreeContainer.h"

#include "game/ui/UIManager.h"

namespace ak {

void TreeContainer::OnEnable() { UIManager::OnTreeToggle.Add(this, &TreeContainer::Flip); }

void TreeContainer::OnDisable() { UIManager::OnTreeToggle.Remove(this, &TreeContainer::Flip); }

void TreeContainer::Flip() {
    if (GameObject* trees = container.Get()) trees->SetActive(!trees->activeSelf());
}

}  // namespace ak
