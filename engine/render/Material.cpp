/*
 * Copies materials and looks up their properties without adding missing ones.
 */
#include "engine/render/Material.h"

namespace ak {

std::shared_ptr<Material> Material::Instance(const Material& source) {
    auto copy = std::make_shared<Material>(source);
    copy->name_ = source.name_ + " (Instance)";
    return copy;
}

bool Material::HasProperty(std::string_view name) const {
    return floats_.contains(name) || colors_.contains(name) || textures_.contains(name) || offsets_.contains(name);
}

const Texture& Material::GetTexture(std::string_view name) const {
    // The result is a reference, so a missing texture needs an object that outlives the call.
    static const Texture NONE;
    const auto it = textures_.find(name);
    return it == textures_.end() ? NONE : it->second;
}

}  // namespace ak
