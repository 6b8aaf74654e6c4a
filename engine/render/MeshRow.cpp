/*
 * Fills a row with children when the component is created: MakeCopy builds each one, then OnCreate
 * places and turns it.
 */
#include "engine/render/MeshRow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Instantiate.h"

namespace ak {

void MeshRow::OnCreate() {
    for (int i = 0; i < count; ++i) {
        const float k = static_cast<float>(i);
        GameObject& copy = MakeCopy(i);
        copy.SetStatic(gameObject().isStatic());
        copy.SetLayer(gameObject().layer());
        // Replaces any position the template had; with a step of (0, 0, 10), copy 3 stands at (0,
        // 0, 30).
        copy.transform().SetLocalPosition(step * k);
        // Angles are summed per axis before conversion: a rotation of 90 and a turnStep of 15
        // about y give copy 2 an angle of 120.
        copy.transform().SetLocalRotation(Quat::Euler(rotation + turnStep * k));
    }
}

GameObject& MeshRow::MakeCopy(int index) const {
    std::string name = gameObject().name() + "-" + std::to_string(index);
    if (GameObject* from = original.Get()) {
        GameObject& copy = Instantiate(*from, &transform());
        copy.SetName(std::move(name));
        return copy;
    }
    GameObject& copy = GameObject::Create(std::move(name), transform());
    copy.AddComponent<MeshFilter>().mesh = mesh;
    // The copies share the material objects, so a change to one shows on the whole row.
    copy.AddComponent<MeshRenderer>().sharedMaterials = materials;
    return copy;
}

}  // namespace ak
