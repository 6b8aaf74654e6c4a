#pragma once
// Authoring aid: lines a street with copies of one mesh instead of listing each in the scene
// file. When created it adds `count` children named "<object>-0", "<object>-1", ... holding a
// MeshFilter of `mesh` and a MeshRenderer of `materials`: the first at this object's origin,
// each next one `step` further in this object's space and turned `turnStep` degrees more than
// the one before (after `rotation`). They are static when this object is.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace ak {

class MeshRow : public Component {
public:
    Mesh mesh;
    std::vector<std::shared_ptr<Material>> materials;
    int count = 1;
    Vector3 step{0.0f, 0.0f, 10.0f};
    Vector3 rotation{0.0f};  // degrees
    Vector3 turnStep{0.0f};  // degrees

    static void Describe(TypeInfo<MeshRow>& t) {
        t.Field("mesh", &MeshRow::mesh)
            .Field("materials", &MeshRow::materials)
            .Field("count", &MeshRow::count)
            .Field("step", &MeshRow::step)
            .Field("rotation", &MeshRow::rotation)
            .Field("turnStep", &MeshRow::turnStep);
    }

protected:
    void OnCreate() override;
};

}  // namespace ak
