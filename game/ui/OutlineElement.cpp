/*
 * Moves a highlight frame shared by a group to the item that is chosen. OnEnable compares the
 * saved choice with id and calls SetActive on a match; SetActive and Deactive can also be called
 * as operations, and neither writes to the save.
 */
#include "game/ui/OutlineElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/save/SaveStoreManager.h"

namespace ak {

void OutlineElement::Describe(TypeInfo<OutlineElement>& t) {
    t.Field("outline", &OutlineElement::outline)
        .Field("group", &OutlineElement::group)
        .Field("id", &OutlineElement::id)
        .Operation("SetActive", &OutlineElement::SetActive)
        .Operation("Deactive", &OutlineElement::Deactive);
}

void OutlineElement::SetActive() {
    GameObject* frame = outline.Get();
    if (!frame) return;
    // Reparenting also takes the frame away from the item that held it, so that one needs no call
    // of its own.
    frame->transform().SetParent(&transform(), false);
    // Reset only after the reparenting, because the anchored position is relative to the parent.
    if (RectTransform* rect = frame->GetComponent<RectTransform>()) rect->anchoredPosition = {0.0f, 0.0f};
    frame->transform().SetAsFirstSibling();
    if (!frame->activeSelf()) frame->SetActive(true);
}

void OutlineElement::Deactive() {
    // The frame is shared, so this hides it even when another item holds it.
    if (GameObject* frame = outline.Get()) frame->SetActive(false);
}

// The equipped item of a group, or -1 for the groups that keep none (NONE, TELOLET).
int OutlineElement::Equipped(eGroupOutline group) {
    switch (group) {
    case eGroupOutline::LIVERY: return SaveStoreManager::Livery();
    case eGroupOutline::VELG: return SaveStoreManager::Velg();
    case eGroupOutline::KLAKSON: return SaveStoreManager::Klakson();
    case eGroupOutline::FBUMPER: return SaveStoreManager::FRONT_BUMPER();
    case eGroupOutline::RBUMPER: return SaveStoreManager::REAR_BUMPER();
    case eGroupOutline::STROBO: return SaveStoreManager::USED_STROBO();
    default: return -1;
    }
}

void OutlineElement::OnEnable() {
    // Equipped gives -1 for these groups, which would match an item left at the default id of -1
    // and draw the frame to it.
    if (group == eGroupOutline::NONE || group == eGroupOutline::TELOLET) return;
    if (Equipped(group) == id) SetActive();
}

}  // namespace ak
