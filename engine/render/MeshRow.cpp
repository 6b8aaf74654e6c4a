#include "engine/render/MeshRow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace ak {

void MeshRow::OnCreate() {
    for (int i = 0; i < count; ++i) {
        const float k = static_cast<float>(i);
        GameObject& copy = GameObject::Create(gameObject().name() + "-" + std::to_string(i), transform());
        copy.SetStatic(gameObject().isStatic());
        copy.SetLayer(gameObject().layer());
        copy.transform().SetLocalPosition(step * k);
        copy.transform().SetLocalRotation(Quat::Euler(rotation + turnStep * k));
        copy.AddComponent<MeshFilter>().mesh = mesh;
        copy.AddComponent<MeshRenderer>().sharedMaterials = materials;
    }
}

}  // namespace ak
