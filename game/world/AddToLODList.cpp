/*
 * Fills a level-of-detail record from its own fields and components, then shares it with the
 * DynamicLOD manager until destruction.
 */
#include "game/world/AddToLODList.h"

#include <algorithm>

namespace ak {

void AddToLODList::Start() {
    LODData& e = *lodData;
    e.lod1 = lod1;
    e.lod2 = lod2;
    e.lodDistance1 = lodDistance1;
    e.lodDistance2 = lodDistance2;
    e.automaticDistance = true;
    e.meshFilter = GetComponent<MeshFilter>();
    if (const MeshFilter* filter = e.meshFilter.Get()) e.lod0 = filter->mesh;
    e.meshRenderer = GetComponent<MeshRenderer>();
    DynamicLOD& manager = SingletonRegistry::Get<DynamicLOD>();
    DLOD = manager;
    // The manager's list becomes a co-owner of the record, so it would outlive this object if
    // OnDestroy did not erase it.
    manager.lodDatas.push_back(lodData);
}

void AddToLODList::OnDestroy() {
    // Compares shared pointers, so only this object's own record goes, even if another holds equal
    // values.
    if (DynamicLOD* manager = DLOD.Get()) std::erase(manager->lodDatas, lodData);
}

}  // namespace ak
