/*
 * Manages a renderer's materials and lists it with the RenderWorld while it is enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderWorld.h"

namespace ak {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    sharedMaterials.front() = std::move(material);
}

std::shared_ptr<Material> Renderer::material() {
    const std::shared_ptr<Material> current = sharedMaterial();
    // A material set since the last call differs from instance_ and gets a fresh copy. The null
    // test matters when both are null: the renderer then still needs an empty material.
    if (instance_ && instance_ == current) return instance_;
    instance_ = current ? Material::Instance(*current) : std::make_shared<Material>();
    SetSharedMaterial(instance_);
    return instance_;
}

void Renderer::OnEnable() { RenderWorld::Current().Add(*this); }

void Renderer::OnDisable() { RenderWorld::Current().Remove(*this); }

}  // namespace ak
