/*
 * CheckQuality turns a quality number into group switches; it is fed once on enabling and then by
 * the HUD's event, whose listener lasts only while this is enabled.
 */
#include "game/world/QualityManager.h"

#include "engine/core/GameObject.h"
#include "game/save/SaveStoreManager.h"
#include "game/ui/UIManager.h"

namespace ak {
namespace {

void SetActive(const std::vector<Ref<GameObject>>& group, bool active) {
    for (const Ref<GameObject>& o : group) {
        if (GameObject* object = o.Get()) object->SetActive(active);
    }
}

}  // namespace

void QualityManager::OnEnable() {
    // Read the saved value first: changes made while this was disabled never reached the listener.
    CheckQuality(SaveStoreManager::Quality());
    UIManager::OnQualitySet.Add(this, &QualityManager::CheckQuality);
}

void QualityManager::OnDisable() { UIManager::OnQualitySet.Remove(this, &QualityManager::CheckQuality); }

void QualityManager::CheckQuality(int q) {
    // Any value other than 1 or 2 counts as low.
    if (q == 2 || q == 1) {
        SetActive(mediumObjectContainer, true);
        SetActive(highObjectContainer, q == 2);
        return;
    }
    SetActive(lowOnly, true);
    SetActive(mediumObjectContainer, false);
    SetActive(highObjectContainer, false);
}

}  // namespace ak
