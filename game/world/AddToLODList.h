#pragma once
// Registers its object with the scene's DynamicLOD when it starts (its mesh holder, its current
// mesh as the full one, its renderer, automatic distances) and takes it out when destroyed. The
// medium and low meshes and the starting distances are scene-configured: they stand in for the
// record's fields, which scene files cannot reach inside a record.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/world/DynamicLOD.h"

namespace ak {

class AddToLODList : public Component {
public:
    std::shared_ptr<LODData> lodData = std::make_shared<LODData>();
    Ref<DynamicLOD> DLOD;
    Mesh lod1;
    Mesh lod2;
    float lodDistance1 = 0.0f;
    float lodDistance2 = 0.0f;

    static void Describe(TypeInfo<AddToLODList>& t) {
        t.Field("lod1", &AddToLODList::lod1)
            .Field("lod2", &AddToLODList::lod2)
            .Field("lodDistance1", &AddToLODList::lodDistance1)
            .Field("lodDistance2", &AddToLODList::lodDistance2);
    }

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace ak
