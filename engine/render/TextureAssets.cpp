#include "engine/render/TextureAssets.h"

#include "engine/core/Runtime.h"

namespace ak {

TextureAssets& TextureAssets::Current() { return Runtime::Current().Module<TextureAssets>(); }

std::shared_ptr<const TextureImage> TextureAssets::Find(std::string_view name) const {
    const auto it = images_.find(name);
    return it == images_.end() ? nullptr : it->second;
}

void TextureAssets::Add(std::string name, std::shared_ptr<const TextureImage> image) {
    images_[std::move(name)] = std::move(image);
}

}  // namespace ak
