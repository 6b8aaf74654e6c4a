/*
 * Keeps named textures for a runtime and has the code-drawn set painted the first time Find, Add
 * or Names is called.
 */
#include "engine/render/TextureAssets.h"

#include "engine/core/Runtime.h"
#include "engine/render/texture/CodeTextures.h"

namespace ak {

TextureAssets& TextureAssets::Current() { return Runtime::Current().Module<TextureAssets>(); }

void TextureAssets::PaintOnce() const {
    if (painted_) return;
    // Set before painting, because PaintAll comes back through Add, which calls PaintOnce again
    // and would otherwise never end.
    painted_ = true;
    // Painting adds through the public door; the set is this object's own content.
    CodeTextures::PaintAll(const_cast<TextureAssets&>(*this));
}

std::shared_ptr<const TextureImage> TextureAssets::Find(std::string_view name) const {
    PaintOnce();
    const auto it = images_.find(name);
    return it == images_.end() ? nullptr : it->second;
}

void TextureAssets::Add(std::string name, std::shared_ptr<const TextureImage> image) {
    // Painting first lets this image replace a code-drawn one of the same name.
    PaintOnce();
    images_[std::move(name)] = std::move(image);
}

std::vector<std::string> TextureAssets::Names() const {
    PaintOnce();
    std::vector<std::string> names;
    for (const auto& [name, image] : images_) names.push_back(name);
    return names;
}

}  // namespace ak
