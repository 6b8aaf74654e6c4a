#include "app/render/TextureLibrary.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/TextureAssets.h"
#include "engine/storage/ContentFolder.h"

namespace ak {

std::unique_ptr<GlTexture> TextureLibrary::Load(std::string_view name) const {
    if (source_ == Source::CodeDrawnFirst) {
        if (std::shared_ptr<const TextureImage> image = TextureAssets::Current().Find(name)) {
            return std::make_unique<GlTexture>(*image);
        }
    }
    std::string path = ContentFolder::Path(folder_ + "/" + std::string(name) + ".png");
    if (!std::filesystem::exists(path)) path = ContentFolder::Path(folder_ + "/" + std::string(name) + ".jpg");
    return std::make_unique<GlTexture>(path);
}

const GlTexture* TextureLibrary::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto it = textures_.find(name);
    if (it == textures_.end()) {
        std::unique_ptr<GlTexture> texture = Load(name);
        if (!texture->loaded()) Log::Info("render: no picture '", name, "' in content/", folder_, "; drawn plain");
        it = textures_.emplace(std::string(name), std::move(texture)).first;
    }
    return it->second->loaded() ? it->second.get() : nullptr;
}

}  // namespace ak
