#pragma once
// Authoring aid: lines a street with copies of one mesh instead of listing each in the scene
// file. When created it adds `count` children named "<object>-0", "<object>-1", ... holding a
// MeshFilter of `mesh` and a MeshRenderer of `materials`: the first at this object's origin,
// each next one `step` further in this object's space and turned `turnStep` degrees more than
// the one before (after `rotation`). They are static when this object is. With `original` set
// (a template: a lamp with its light) each copy is an instance of it instead, mesh and
// materials unused; only the copy's root takes the static flag, so a part that is switched on
// and off (the light) keeps its own.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace ak {

class GameObject;

class MeshRow : public Component {
public:
    Ref<GameObject> original;
    Mesh mesh;
    std::vector<std::shared_ptr<Material>> materials;
    int count = 1;
    Vector3 step{0.0f, 0.0f, 10.0f};
    Vector3 rotation{0.0f};  // degrees
    Vector3 turnStep{0.0f};  // degrees

    static void Describe(TypeInfo<MeshRow>& t) {
        t.Field("original", &MeshRow::original)
            .Field("mesh", &MeshRow::mesh)
            .Field("materials", &MeshRow::materials)
            .Field("count", &MeshRow::count)
            .Field("step", &MeshRow::step)
            .Field("rotation", &MeshRow::rotation)
            .Field("turnStep", &MeshRow::turnStep);
    }

protected:
    void OnCreate() override;

private:
    GameObject& MakeCopy(int index) const;
};

}  // namespace ak
